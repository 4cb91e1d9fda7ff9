#pragma once

#include <string>

#include "characters/holdable.h"
#include "level/runtime/base_component.h"
#include "minigame/fatality_sound_player.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_behaviour.h"
#include "minigame/mini_game_label.h"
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
class StationProp : public Holdable, public IComponentExtension, public MiniGameLabel {
    VARKEL_TYPE(StationProp, Holdable);

public:
    /// Its own helper: the one set, or else the one on its object.
    Ref<MiniGameHelper> miniGame;
    /// How the player works it once it has a victim; a prop that needs only carrying says `Hold`.
    MiniGameInput input = MiniGameInput::Hold;

    void Start(const BaseComponent::InitArgs& args) final;

    BaseLevelPlayer& Player() const override;

    MiniGameHelper& Helper() const;
    FatalitySoundPlayer& SoundPlayer() const { return FatalitySoundPlayer::For(*this); }

protected:
    StationProp(std::string name, int defaultPriority) : MiniGameLabel(std::move(name), defaultPriority) {}

    /// It has joined its level.
    virtual void Init(const BaseComponent::InitArgs&) {}

    bool HasJoined() const { return static_cast<bool>(_player); }

private:
    Ref<BaseLevelPlayer> _player;
};

}  // namespace Varkel::Kolvark
