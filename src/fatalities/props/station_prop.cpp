/*
 * Connects a prop to its level and cross-fades its animations. Start finds the player and the
 * helper, then calls the subclass's Init, so Player and Helper can be used from Init onwards but
 * not before.
 */
#include "fatalities/props/station_prop.h"

#include "flow/levels/base_level_player.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PropAnimationModule, animator, transitionDuration, idle, hold, walk, run, sleep);
VARKEL_FIELDS(StationProp, miniGame, input, _name, _icon, _roundedIcon, _priority);

void StationProp::Start(const BaseComponent::InitArgs& args) {
    _player = BaseLevelPlayer::From(*args.player);
    if (!miniGame) miniGame = GetComponent<MiniGameHelper>();
    Init(args);
}

BaseLevelPlayer& StationProp::Player() const {
    return *_player;
}

MiniGameHelper& StationProp::Helper() const {
    return *miniGame;
}

void PropAnimationModule::PlayAnimation(AnimatorId state) {
    // Without this check, a repeated request would start the fade over.
    if (state == _currentAnim) return;
    animator->CrossFadeSeconds(state, transitionDuration);
    _currentAnim = state;
}

}  // namespace Varkel::Kolvark
