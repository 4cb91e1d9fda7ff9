/*
 * Steps a saved percentage when the session watch reports a new level player, settles which gift
 * the bar is filling up to, and plays the change. Prepare stores the new value and the gift before
 * anything moves, so the animation only shows what is already decided. A bar that is not yet full
 * gives the menu its taps back when the movement completes. A full one leads to the collect menu,
 * and OnGiftAnswered gives them back after awarding the prize or offering the reclaim button. The
 * delay and the movement run on the menu's action manager and share one handle.
 */
#include "flow/menus/extensions/auto_gift_menu.h"

#include "core/animation/a_animation.h"
#include "core/animation/animation_state.h"
#include "flow/context/a_game_context.h"
#include "flow/items/item_group_data.h"
#include "flow/items/prize_display_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {
namespace {

constexpr int kFull = 100;

// The cast keeps the fraction: 35 gives 0.35, where a division of integers would give 0.
float FillOf(int percent) {
    return static_cast<float>(percent) / kFull;
}

// UpdateSelectedItem takes the presence of the set name as the sign of a remembered gift, so the
// name and the id are removed together.
void ForgetGift(AGameProgress& progress) {
    progress.RemoveBytes(AutoGiftMenu::PrizeDataItemSetNameKey);
    progress.RemoveValue(AutoGiftMenu::PrizeDataItemIdKey);
}

}  // namespace

VARKEL_FIELDS(AutoGiftMenu, progressStepPercentage, menuRoot, increaseEndEffect, increaseProgressEffect,
              completedEffect, icons, progressText, progressTextFormat, progressAnimation, progressState,
              animationDelay, animationTime, progressUI, giftCollectMenuRes, reclaimModule, itemSelector,
              eventClaimMenuOpen);
VARKEL_FIELDS(AutoGiftMenu::ReclaimModule, reclaimSpecifics, defaultSpecifics, reclaimButton);

AAnimation* AutoGiftMenu::GetAnimationPlayer() {
    return progressAnimation.Get();
}

BaseLevelPlayer* AutoGiftMenu::CurrentPlayer() const {
    return _menu ? _menu->Flow().CurrentPlayer() : nullptr;
}

void AutoGiftMenu::Prepare(BaseMenu& menu) {
    _menu = menu;
    // Extensions are prepared before every push, so without this test a menu pushed again in the
    // same level would step the bar twice. `_menu` must be set first, because CurrentPlayer reads
    // it.
    if (!_session.IsNew(CurrentPlayer())) return;

    _animation.Stop();
    _animationsChecked = false;
    const bool active = UpdateData(menu);
    menuRoot->GetSceneObject().SetActive(active);
    // Locked only when there is a gift, because it is the end of the bar's movement or the answer
    // to the gift that unlocks the menu again.
    menu.SetInteractable(!active);
    menu.onFocusChange.Renew(this, &AutoGiftMenu::OnMenuFocusChange);
    if (!active) return;

    if (progressAnimation) progressAnimation->EnsureInit();
    // The animation player can be scrubbed only once the menu has been active for a frame.
    menu.GetActionManager().DoAction([this] { SetProgressVisually(FillOf(_oldValue), !_animationsChecked); },
                                     1.5f * Time::Delta());
    reclaimModule.Prepare(*this);
    StartAnimations();
}

void AutoGiftMenu::OnDestroy() {
    // ShowGift creates the collect menu and keeps it for reuse, so it has to be destroyed together
    // with this component.
    if (_giftCollectMenu) _giftCollectMenu->GetSceneObject().Destroy();
}

void AutoGiftMenu::OnMenuFocusChange(bool focused) {
    if (!focused && increaseProgressEffect) increaseProgressEffect->Stop();
}

bool AutoGiftMenu::UpdateData(BaseMenu& menu) {
    AGameContext& context = menu.Flow().Context();
    AGameProgress& progress = context.GameProgressValue();
    // The step is taken first, as an argument, because whether it filled the bar decides if the
    // remembered gift is dropped.
    if (!UpdateSelectedItem(progress, IncreaseValue(progress))) return false;
    for (const Ref<Image>& icon : icons) icon->sprite = _prize.Icon();
    context.SaveProgress();
    return true;
}

// With a step of 10, 40 becomes 50 and 50 is stored. 95 is capped at 100, the surplus is lost, and
// 0 is stored so that the next level starts a new bar. `_newValue` still holds 100, by which
// MoveBar later recognises a full bar.
bool AutoGiftMenu::IncreaseValue(AGameProgress& progress) {
    _oldValue = Clamp(ToInt(progress.GetFloat(ProgressKey)), 0, kFull);
    _newValue = std::min(_oldValue + GetStepPercentage(), kFull);
    progress.SetFloat(ProgressKey, _newValue == kFull ? 0 : static_cast<float>(_newValue));
    return _newValue == kFull;
}

// A gift is picked when none is remembered and its set name and id are stored, so the icon stays
// the same from level to level while the bar fills. A stored set that can no longer be found gives
// a null set: the keys are dropped and the result is false, which leaves the next session free to
// pick again.
bool AutoGiftMenu::UpdateSelectedItem(AGameProgress& progress, bool filled) {
    ItemGroupData::RandomSelector selector = itemSelector->NewRandomSelector(_menu->Flow().Context(), -1);
    ItemSet::ItemPath gift;
    if (progress.HasBytes(PrizeDataItemSetNameKey)) {
        gift = {itemSelector->TryGetItemSet(progress.GetString(PrizeDataItemSetNameKey)),
                progress.GetInt(PrizeDataItemIdKey)};
    } else if (selector.AvailableCount() > 0) {
        gift = selector.Select(-1);
        progress.SetString(PrizeDataItemSetNameKey, gift.set->Name());
        progress.SetInt(PrizeDataItemIdKey, gift.id);
    }
    // A full bar ends this gift's round, so the next one picks afresh. `_prize` below still keeps
    // the gift for the collect menu.
    if (filled || !gift.set) ForgetGift(progress);
    if (!gift.set) return false;

    const auto type = gift.Stackable() ? PrizeData::Type::ItemWithQuantity : PrizeData::Type::SingleItem;
    _prize = {.giftType = type, .set = gift.set, .itemId = gift.id, .value = 1};
    return true;
}

void AutoGiftMenu::StartAnimations() {
    // Prepare clears the flag for a new session, and the first call sets it, so further calls
    // cannot start a second movement.
    if (std::exchange(_animationsChecked, true)) return;
    _animation = _menu->GetActionManager().DoAction(
        [this](bool completed) {
            if (completed) MoveBar();
        },
        animationDelay);
}

void AutoGiftMenu::MoveBar() {
    PlayIfSet(_newValue == kFull ? completedEffect : increaseEndEffect);
    // Going from 40 to 50 per cent, a progress of 0.5 shows a fill of 0.45.
    const auto move = [this](float progress) {
        SetProgressVisually(Lerp(FillOf(_oldValue), FillOf(_newValue), progress), true);
    };
    _animation = _menu->GetActionManager().DoRoutine(move, animationTime, [this](bool completed) {
        // A full bar leaves the menu locked until the gift is answered. A movement that was cut
        // short does neither, but its effect is stopped all the same.
        if (completed) _newValue == kFull ? OpenGiftCollectMenu() : _menu->SetInteractable(true);
        if (increaseProgressEffect) increaseProgressEffect->Stop();
    });
}

void AutoGiftMenu::SetProgressVisually(float fill, bool playEffect) {
    if (progressUI) progressUI->fillAmount = fill;
    if (playEffect && increaseProgressEffect && !increaseProgressEffect->IsActive()) increaseProgressEffect->Play();
    if (AnimationState* state =
            progressAnimation ? progressAnimation->PlayIfNotPlaying(progressState, false) : nullptr) {
        // At speed 0 the animation does not advance by itself, and its time alone follows the
        // fill: 2 seconds long at a fill of 0.45, it stands at 0.9 seconds.
        state->SetSpeed(0);
        state->SetTime(state->Duration() * fill);
    }
    if (progressText) progressText->SetText(Format(progressTextFormat, fill));
}

void AutoGiftMenu::OpenGiftCollectMenu() {
    _menu->Flow().NotifyWhenSettled([self = Ref(this)] {
        // The flow may settle later, when this component is gone or its menu is no longer open, so
        // both are tested before the gift is shown.
        if (self && self->_menu->CurrentState() == BaseMenu::State::Open) self->ShowGift();
    });
}

void AutoGiftMenu::ShowGift() {
    if (!_giftCollectMenu) {
        _giftCollectMenu = Instantiate(*giftCollectMenuRes);
        _giftCollectMenu->onBackButtonClicked = std::bind_front(&AutoGiftMenu::OnGiftAnswered, this);
    }
    // A collect menu that is open or in transition must not be pushed a second time, for instance
    // by another tap on the reclaim button.
    if (_giftCollectMenu->CurrentState() != BaseMenu::State::Closed) return;
    _giftCollectMenu->SetPrizes({_prize}, 0);
    _menu->Flow().PushMenu(*_giftCollectMenu);
    _menu->Flow().Context().FireAnalyticsEvent(eventClaimMenuOpen);
}

// The prize is awarded before the collect menu is popped. A refusal leaves `_prize` as it is, and
// the reclaim button, which appears now, offers the same gift through OpenGiftCollectMenu.
void AutoGiftMenu::OnGiftAnswered(PrizeDisplayMenu& collectMenu, bool collected) {
    MenuManager& flow = _menu->Flow();
    if (collected) _prize.AwardAndSave(flow.Context(), CurrentPlayer() ? CurrentPlayer()->Score() : 0);
    reclaimModule.SetMode(collected ? ReclaimMode::Claimed : ReclaimMode::Unclaimed);
    flow.PopMenuControlled(collectMenu);
    _menu->SetInteractable(true);
}

void AutoGiftMenu::ReclaimModule::Prepare(AutoGiftMenu& owner) const {
    Wire(reclaimButton, &owner, &AutoGiftMenu::OpenGiftCollectMenu);
    SetMode(ReclaimMode::NotReady);
}

// NotReady shows the default objects. Claimed and Unclaimed both show the reclaim objects, but the
// button itself appears only for Unclaimed.
void AutoGiftMenu::ReclaimModule::SetMode(ReclaimMode mode) const {
    if (!reclaimButton) return;
    SetEnabled(defaultSpecifics, mode == ReclaimMode::NotReady);
    SetEnabled(reclaimSpecifics, mode != ReclaimMode::NotReady);
    reclaimButton->GetSceneObject().SetActive(mode == ReclaimMode::Unclaimed);
}

void AutoGiftMenu::ReclaimModule::SetEnabled(const std::vector<Ref<SceneObject>>& objects, bool enabled) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(enabled);
}

}  // namespace Varkel
