#pragma once

#include <string>

#include "characters/holdable.h"
#include "level/runtime/base_component.h"
#include "minigame/fatality_sound_player.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_behaviour.h"
#include "platform/animation/animator_id.h"

namespace Varkel {
class Animator;
class BaseLevelPlayer;
class RoutineManager;
class Sprite;
}  // namespace Varkel

namespace Varkel::Kolvark {

class MiniGameHelper;

/// The states of a prop's own animator, which it cross-fades between.
struct PropAnimationModule {
    VARKEL_RECORD(PropAnimationModule);

    Ref<Animator> animator;
    /// Seconds.
    float transitionDuration = 0.2f;
    AnimatorId idle, hold, walk, run, sleep;

    /// Cross-fades to `state` unless it is the one last started.
    void PlayAnimation(AnimatorId state);

private:
    AnimatorId _currentAnim;
};

/// Something the hand picks up that finishes characters off by itself: a holdable that is also a station, with the
/// station's name, icons and priority, and the level that it borrows through its helper.
class StationProp : public Holdable, public IComponentExtension, public IFatality {
    VARKEL_TYPE(StationProp, Holdable);

public:
    /// Its own helper: the one set, or else the one on its object.
    Ref<MiniGameHelper> miniGame;
    /// How the player works it once it has a victim; a prop that needs only carrying says `Hold`.
    MiniGameInput input = MiniGameInput::Hold;

    void Start(const BaseComponent::InitArgs& args) final;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    Sprite* Icon() const override;
    void SetIcon(Sprite* icon) override;
    Sprite* RoundedIcon() const override;
    void SetRoundedIcon(Sprite* icon) override;
    int Priority() const override { return priority; }
    void SetPriority(int value) override { priority = value; }
    BaseLevelPlayer& Player() const override;

    MiniGameHelper& Helper() const;
    FatalitySoundPlayer& SoundPlayer() const { return FatalitySoundPlayer::For(*this); }

protected:
    StationProp(std::string name, int defaultPriority) : _name(std::move(name)), priority(defaultPriority) {}

    /// It has joined its level.
    virtual void Init(const BaseComponent::InitArgs&) {}

    /// The level's schedulers: on physics time, and on frame time.
    RoutineManager& Steps() const;
    RoutineManager& Frames() const;
    bool HasJoined() const { return static_cast<bool>(_player); }

    std::string _name;
    Ref<Sprite> _icon;
    Ref<Sprite> _roundedIcon;
    int priority;

private:
    Ref<BaseLevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
