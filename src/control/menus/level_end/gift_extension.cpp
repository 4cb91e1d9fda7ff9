/*
 * Works out how far the level has brought the next gift, fills the picture from the saved progress
 * to the new one and queues the gift menu. Prepare picks the gift and, if it is now complete, sets
 * up the menu before the picture moves. The end of the fill only raises a flag, and OnLateFrame
 * pushes the menu once the level-end screen is on top. LevelEndExtension may start the fill
 * itself, and polls IsBusy so as not to leave in between.
 */
#include "control/menus/level_end/gift_extension.h"

#include "control/context/kolvark_game_context.h"
#include "control/menus/level_end/progression_rect_mask.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "flow/widgets/ui_item.h"
#include "meta/gifts/gift_progress.h"
#include "meta/gifts/kolvark_gift_menu.h"
#include "meta/items/item_selector_with_remote_order.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/scene/instantiate.h"
#include "platform/services/grindle.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

/// Progress that was saved as this much or more has brought its gift.
constexpr float kFull = 0.999f;

void Show(const Ref<Label>& label, bool shown) {
    if (label) label->GetSceneObject().SetActive(shown);
}

}  // namespace

VARKEL_FIELDS(GiftExtension, banner, progressionMask, iconImages, progressionText, progressionTextFormat, trying,
              claimed, giftMenuRes, buttonsGroup, defaultFreeSkinCount, remote_gift_free_skin_count,
              try_it_module_active, remote_try_it_module_active, save_gift_display_count, playAnimationAutomatically,
              progressSoundEffect, progressCompleteSoundEffect);

void GiftExtension::Prepare(BaseMenu& menu) {
    _menu = menu;
    _context = KolvarkGameContext::Of(menu.Flow());
    _animationsReady = _isMenuDue = false;
    // One menu is made and reused for later levels; without it no gift is prepared.
    if (!_giftMenu && giftMenuRes) _giftMenu = Instantiate(*giftMenuRes);
    try_it_module_active = Grindle::GetRemoteBool(remote_try_it_module_active, try_it_module_active);

    GetSceneObject().SetActive(true);
    Show(trying, false);
    Show(claimed, false);
    GiftProgress* gifts = _giftMenu ? _context->giftProgress.Get() : nullptr;
    const int levelIndex = _context->LastOpenedLevelIndex().value_or(0);
    if (gifts && levelIndex >= gifts->StartLevelIndex()) PrepareGift(*gifts, levelIndex);

    banner->SetState(Enabled() ? 0 : 1);
    progressSoundEffect.SpawnItem(kZero, &GetTransform());
    progressionMask->onAnimationEnd.Renew(this, &GiftExtension::OnProgress);
    progressionMask->onComplete.Renew(this, &GiftExtension::OnProgressComplete);
}

void GiftExtension::PrepareGift(GiftProgress& gifts, int levelIndex) {
    const int giftsShown = _context->GameProgressValue().GetInt(save_gift_display_count);
    // With one free gift, the first has a display count of 1 and is free. For the second,
    // giftsShown is 1, so it is lent if the switch is on and otherwise has to be paid for with an
    // ad.
    const bool onTrial = try_it_module_active && giftsShown >= FreeSkinCount();
    int displayCount = giftsShown + 1;
    // The group must be of this type, as a failed cast to a reference throws.
    auto& group = dynamic_cast<ItemSelectorWithRemoteOrder&>(*gifts.giftItemGroup);
    const ItemSet::ItemPath gift = group.orderedSelector.Select(*_context, group, displayCount);
    ShowGift(gift);
    // With nothing left to give, the animation stays unready and no progress is saved.
    if (!gift.set) return;

    _progress = gifts.GetGiftProgress(levelIndex);
    if (Approximately(_progress, 1)) Offer(gift, displayCount, levelIndex, onTrial);
    // Reads the saved progress, so it must come before SaveValues. A saved 1 belongs to the
    // previous gift and starts this picture at 0; a saved 0.5 carries on from 50%.
    _oldProgress = gifts.Progress() >= kFull ? 0 : gifts.Progress();
    ResetProgress(_oldProgress);
    _animationsReady = true;
    if (playAnimationAutomatically) PlayAnimationIfNecessary();
    gifts.SaveValues(levelIndex, _progress);
}

void GiftExtension::ShowGift(const ItemSet::ItemPath& gift) const {
    const bool hasGift = static_cast<bool>(gift.set);
    Show(progressionText, hasGift);
    for (const Ref<Image>& icon : iconImages) {
        icon->GetSceneObject().SetActive(hasGift);
        if (hasGift) icon->sprite = gift.GetItem().sprite;
    }
}

void GiftExtension::Offer(const ItemSet::ItemPath& gift, int displayCount, int levelIndex, bool onTrial) {
    // The gift is counted and saved as soon as it is due, before the picture fills or the menu
    // opens.
    _context->GameProgressValue().SetInt(save_gift_display_count, displayCount);
    _context->SaveProgress();
    if (onTrial) {
        _giftMenu->InitWithGiftTryIt(gift, *_context, levelIndex);
        _giftMenu->onClose.Renew(this, &GiftExtension::OnTrialGiftClosed);
    } else {
        _giftMenu->InitWithGift(gift, FreeSkinCount() >= displayCount);
        _giftMenu->onClose.Renew(this, &GiftExtension::OnStandardGiftClosed);
    }
}

int GiftExtension::FreeSkinCount() const {
    return Grindle::GetRemoteInt(remote_gift_free_skin_count, defaultFreeSkinCount);
}

void GiftExtension::PlayAnimationIfNecessary() {
    // Clears the flag as it tests it, so the fill starts at most once for each Prepare, however
    // many callers ask.
    if (std::exchange(_animationsReady, false)) AnimateProgress(_oldProgress, _progress);
}

bool GiftExtension::IsBusy() const {
    // The flag covers the frames between the end of the fill and the push of the menu.
    return progressionMask->IsAnimating() || _isMenuDue;
}

void GiftExtension::AnimateProgress(float from, float to) {
    progressionMask->Animate(from, to);
    UpdateText(to);
}

void GiftExtension::ResetProgress(float progress) {
    progressionMask->SetProgress(progress);
    UpdateText(progress);
}

void GiftExtension::UpdateText(float progress) {
    progressionText->text = Format(progressionTextFormat, RoundToInt(progress * 100));
}

void GiftExtension::OnProgress() {
    // During a trial the menu becomes due even after a fill that stops short of full.
    if (try_it_module_active && KolvarkGiftMenu::TryItInProgress(_menu->Flow())) EnableGiftMenu();
}

void GiftExtension::OnProgressComplete() {
    progressCompleteSoundEffect.SpawnItem(kZero, &GetTransform());
    EnableGiftMenu();
}

void GiftExtension::OnLateFrame() {
    if (!_isMenuDue || !_menu->Flow().IsTopAndReady(_menu.Get())) return;
    // Cleared before the push, so that one fill opens the menu once.
    _isMenuDue = false;
    _menu->Flow().PushMenu(*_giftMenu);
}

void GiftExtension::OnStandardGiftClosed(BaseMenu& giftMenu) {
    giftMenu.onClose.Remove(this, &GiftExtension::OnStandardGiftClosed);
    buttonsGroup->interactable = true;
    // The buttons come back either way, but only a collected gift replaces the percentage with its
    // mark.
    if (!_giftMenu->Collected()) return;
    Show(claimed, true);
    Show(progressionText, false);
}

void GiftExtension::OnTrialGiftClosed(BaseMenu& giftMenu) {
    // This handler can still be on the reused menu after a later Prepare has turned the switch
    // off.
    if (!try_it_module_active) return;
    buttonsGroup->interactable = true;
    const bool isTrying = KolvarkGiftMenu::TryItInProgress(giftMenu.Flow());
    Show(trying, isTrying);
    Show(progressionText, !isTrying);
}

}  // namespace Varkel::Kolvark
