/*
 * Hands out what the label stores, an icon being null while none is set, and asks the level player
 * for its schedulers on each call instead of keeping them, so a `Player` must be there.
 */
#include "minigame/mini_game_label.h"

#include "flow/levels/base_level_player.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {

Sprite* MiniGameLabel::Icon() const {
    return _icon.Get();
}

void MiniGameLabel::SetIcon(Sprite* icon) {
    _icon = icon;
}

Sprite* MiniGameLabel::RoundedIcon() const {
    return _roundedIcon.Get();
}

void MiniGameLabel::SetRoundedIcon(Sprite* icon) {
    _roundedIcon = icon;
}

RoutineManager& MiniGameLabel::Steps() const {
    return Player().GetFixedRoutineManager();
}

RoutineManager& MiniGameLabel::Frames() const {
    return Player().GetRoutineManager();
}

}  // namespace Varkel::Kolvark
