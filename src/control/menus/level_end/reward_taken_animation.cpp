/*
 * Moves a copy of the reward label onto the menu's score label, then writes the multiplied amount
 * there. Init must come before PlayAnim, which locks the menu and runs Fly on each step. Land
 * hides the copy and, after a pause, unlocks the menu and hands control back to the caller.
 */
#include "control/menus/level_end/reward_taken_animation.h"

#include "flow/menus/game_over_menu.h"
#include "flow/menus/menu_helpers.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(RewardTakenAnimation, duration, extraDelay, takenEffect, forceField, extraScale);

void RewardTakenAnimation::Init(GameOverMenu& menu, Label& reward, Transform& parent) {
    _menu = menu;
    _rewardScore = reward;
    // A second Init keeps the copy and the scale taken from it when it was new, so a scale left by
    // a flight never becomes the default.
    if (!_animatingText) {
        _animatingText = Instantiate(ScoreLabel(), &parent);
        _defaultScale = _animatingText->GetTransform().LocalScale();
    }
    _animatingText->GetSceneObject().SetActive(false);
    if (forceField) forceField->SetActive(false);
}

Label& RewardTakenAnimation::ScoreLabel() const {
    return *_menu->ScoreText().styledTexts.at(0);
}

void RewardTakenAnimation::PlayAnim(std::function<void()> onFinish) {
    _onFinish = std::move(onFinish);
    _animatingText->text = _rewardScore->text;
    _animatingText->GetSceneObject().SetActive(true);
    // Puts the copy at its start at once, as it may still stand where the last flight ended.
    Fly(0);
    _menu->SetInteractable(false);
    _menu->GetActionManager().DoRoutine([this](float progress) { Fly(progress); }, duration,
                                        [this](bool completed) { Land(completed); });
    PlayIfSet(takenEffect);
    if (takenEffect && forceField) forceField->SetActive(true);
}

void RewardTakenAnimation::Fly(float progress) const {
    Transform& copy = _animatingText->GetTransform();
    // Both ends are read anew at each step, so the flight follows labels that move.
    copy.SetPosition(Lerp(_rewardScore->GetTransform().Position(), ScoreLabel().GetTransform().Position(), progress));
    // The bracket is 0 at both ends and peaks at 0.25 halfway: with an extraScale of 1.5 the copy
    // is then 1.375 times its default size.
    copy.SetLocalScale(_defaultScale * (1 + extraScale * (progress - progress * progress)));
}

void RewardTakenAnimation::Land(bool completed) {
    _animatingText->GetSceneObject().SetActive(false);
    if (!completed) return;
    _menu->ScoreText().SetText("x" + _rewardScore->text);
    _menu->GetActionManager().DoAction(
        [this](bool waited) {
            _menu->SetInteractable(true);
            // The member is emptied before the call, so a callback that plays the animation again
            // keeps its new onFinish.
            if (waited) CallIfSet(std::exchange(_onFinish, {}));
        },
        extraDelay);
}

}  // namespace Varkel::Kolvark
