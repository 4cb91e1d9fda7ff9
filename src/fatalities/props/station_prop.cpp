#include "fatalities/props/station_prop.h"

#include "flow/levels/base_level_player.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PropAnimationModule, animator, transitionDuration, idle, hold, walk, run, sleep);
VARKEL_FIELDS(StationProp, miniGame, input, _name, _icon, _roundedIcon, priority);

void StationProp::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    if (!miniGame) miniGame = GetComponent<MiniGameHelper>();
    Init(args);
}

Sprite* StationProp::Icon() const {
    return _icon.Get();
}

void StationProp::SetIcon(Sprite* icon) {
    _icon = icon;
}

Sprite* StationProp::RoundedIcon() const {
    return _roundedIcon.Get();
}

void StationProp::SetRoundedIcon(Sprite* icon) {
    _roundedIcon = icon;
}

BaseLevelPlayer& StationProp::Player() const {
    return *_player;
}

MiniGameHelper& StationProp::Helper() const {
    return *miniGame;
}

RoutineManager& StationProp::Steps() const {
    return Player().GetFixedRoutineManager();
}

RoutineManager& StationProp::Frames() const {
    return Player().GetRoutineManager();
}

void PropAnimationModule::PlayAnimation(AnimatorId state) {
    if (state == _currentAnim) return;
    animator->CrossFadeSeconds(state, transitionDuration);
    _currentAnim = state;
}

}  // namespace Varkel::Kolvark
