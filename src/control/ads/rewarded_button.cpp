/*
 * Holds a button's state and its two counts, and copies them to the widgets whenever they are set.
 * The state picks which of two graphics is visible, while the counts only feed the label. The
 * player and the context are reached through the menu manager given to `Configure`.
 */
#include "control/ads/rewarded_button.h"

#include "control/context/kolvark_game_context.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(RewardedButton, button, res, loadingRes, rwCountText);
VARKEL_FIELDS(RewardedButtonAdapter, _button);

void RewardedButton::Configure(MenuManager& manager, int current, int target) {
    _manager = manager;
    // Assigned directly because `SetState` returns early when the state is already `Normal`, which
    // would leave the graphics as they were.
    _state = ButtonState::Normal;
    _currentRwCount = current;
    _targetRwCount = target;
    UpdateGraphics();
    UpdateText();
}

void RewardedButton::SetState(ButtonState state) {
    if (state == _state) return;
    // `Downloading` is never stored, so asking for it only redraws the present state: a `Loading`
    // button goes on showing its loading graphic.
    if (state != ButtonState::Downloading) _state = state;
    UpdateGraphics();
}

void RewardedButton::SetCurrentRwCount(int count) {
    _currentRwCount = count;
    UpdateText();
}

void RewardedButton::SetTargetRwCount(int count) {
    _targetRwCount = count;
    UpdateText();
}

std::string RewardedButton::Text() const {
    return rwCountText ? rwCountText->text : "";
}

MenuManager* RewardedButton::Manager() const {
    return _manager.Get();
}

BaseLevelPlayer* RewardedButton::Player() const {
    return _manager ? _manager->CurrentPlayer() : nullptr;
}

KolvarkGameContext* RewardedButton::Context() const {
    return _manager ? KolvarkGameContext::Of(*_manager) : nullptr;
}

void RewardedButton::UpdateGraphics() const {
    // The stored state is either `Normal` or `Loading`, so one of the two graphics is shown and
    // the other hidden. Either may be absent.
    if (res) res->GetSceneObject().SetActive(_state == ButtonState::Normal);
    if (loadingRes) loadingRes->GetSceneObject().SetActive(_state == ButtonState::Loading);
}

void RewardedButton::UpdateText() const {
    if (rwCountText) rwCountText->text = Format("{0}/{1}", _currentRwCount, _targetRwCount);
}

Button* RewardedButtonAdapter::GetButton() const {
    return _button.button.Get();
}

}  // namespace Varkel::Kolvark
