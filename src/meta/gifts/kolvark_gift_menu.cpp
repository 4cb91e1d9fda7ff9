/*
 * Runs the gift offer from showing the skin to claiming or losing it. One of the `InitWith`
 * methods sets the item and its button; `Prepare` then adjusts both to a trial in progress, or
 * recovers the item from the saved trial when none was set. The two saved trial values link one
 * opening of the menu to the next, and `EndTrial` removes them together. Both ways of claiming end
 * in `OnClaimFreeBtnClick`, which gives the skin and closes the menu.
 */
#include "meta/gifts/kolvark_gift_menu.h"

#include <limits>

#include "control/context/kolvark_game_context.h"
#include "flow/items/item_group_data.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "hand/skins/hand_ui_simulator.h"
#include "meta/gifts/gift_progress.h"
#include "meta/items/item_ad_count_tracker.h"
#include "meta/items/item_lists.h"
#include "meta/menu_tools.h"
#include "meta/quests/quest_progress.h"
#include "meta/store.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KolvarkGiftMenu, sim, tryItButton, claimAdButton, claimFreeButton, loseItButton, giftIcon,
              event_claimReward);

bool KolvarkGiftMenu::TryItInProgress(const MenuManager& flow) {
    // The saved level alone marks a trial, so it counts as begun when it is offered, before the
    // player taps the button that saves the skin.
    return flow.Context().GameProgressValue().Has32BitValue(save_tryItLevel);
}

void KolvarkGiftMenu::OnCreate() {
    BaseMenu::OnCreate();
    Wire(tryItButton, this, &KolvarkGiftMenu::OnTryItBtnClick);
    Wire(claimAdButton.button, this, &KolvarkGiftMenu::OnClaimAdBtnClick);
    Wire(claimFreeButton, this, &KolvarkGiftMenu::OnClaimFreeBtnClick);
    Wire(loseItButton, this, &KolvarkGiftMenu::LoseItBtnClick);
}

void KolvarkGiftMenu::InitWithGift(const ItemSet::ItemPath& item, bool free) {
    Show(item, free ? Offer::Free : Offer::ForAd);
}

void KolvarkGiftMenu::InitWithGiftTryIt(const ItemSet::ItemPath& item, AGameContext& context, int tryLevel) {
    Show(item, Offer::Trial);
    context.GameProgressValue().SetInt(save_tryItLevel, tryLevel);
}

void KolvarkGiftMenu::Show(const ItemSet::ItemPath& item, Offer offer) {
    _itemPath = item;
    // Starts afresh with each offer, so that `Collected` does not answer for an earlier gift.
    _collected = false;
    giftIcon->sprite = item.GetItem().sprite;
    ShowButtonOf(offer);
}

void KolvarkGiftMenu::ShowButtonOf(Offer offer) const {
    SetShown(*tryItButton, offer == Offer::Trial);
    SetShown(*claimAdButton.button, offer == Offer::ForAd);
    SetShown(*claimFreeButton, offer == Offer::Free);
}

void KolvarkGiftMenu::Prepare() {
    BaseMenu::Prepare();
    // The first check tries to recover an item, the second gives up. Giving up also clears the
    // saved trial, so that a skin no longer among the gifts does not leave one behind.
    if (!_itemPath.set) RecoverTrial();
    if (!_itemPath.set) return EndTrial();  // `OnOpen` closes the menu again.

    sim->SetSkinIndex(_itemPath.id);
    claimAdButton.Configure(Flow());
    if (!TryItInProgress(Flow())) return;
    const AGameProgress& saved = Flow().Context().GameProgressValue();
    // The level number counts from 1 and the saved level from 0, hence the 1 taken off. For an
    // offer saved at level index 6, level number 7 gives 0 and shows the trial button, while
    // number 8 gives 1 and asks for an ad. Any other difference keeps the button that `Show`
    // chose.
    const int levelsSinceOffer =
        Flow().Context().LastOpenedLevelNumber().value_or(1) - 1 - saved.GetInt(save_tryItLevel);
    if (levelsSinceOffer == 0) ShowButtonOf(Offer::Trial);
    if (levelsSinceOffer == 1) {
        // Shows the skin that was tried, which may differ from the item now set; without a saved
        // one it stays with the item.
        sim->SetSkinIndex(saved.GetInt(save_tryItSkinOverride, _itemPath.id));
        ShowButtonOf(Offer::ForAd);
    }
}

/// A trial outlasts the run of the game that offered it.
void KolvarkGiftMenu::RecoverTrial() {
    KolvarkGameContext& context = GameContextOf(Flow().Context());
    // The fallback of -1 stands for no saved skin. If no gift matches, `_itemPath` stays without a
    // set, which `Prepare` checks next.
    const int id = context.GameProgressValue().GetInt(save_tryItSkinOverride, -1);
    for (const ItemSet::ItemPath& gift : AllItemsOf(*context.giftProgress->giftItemGroup, 0)) {
        if (gift.id == id) return Show(gift, Offer::ForAd);
    }
}

void KolvarkGiftMenu::EndTrial() const {
    AGameContext& context = Flow().Context();
    context.GameProgressValue().RemoveValue(save_tryItSkinOverride);
    context.GameProgressValue().RemoveValue(save_tryItLevel);
    context.SaveProgress();
}

void KolvarkGiftMenu::OnOpen() {
    BaseMenu::OnOpen();
    if (!_itemPath.set) Flow().PopMenuControlled(*this);
}

void KolvarkGiftMenu::OnTryItBtnClick() {
    StoreInt(Flow().Context(), save_tryItSkinOverride, _itemPath.id);
    Flow().PopMenuControlled(*this);
}

void KolvarkGiftMenu::OnClaimAdBtnClick() {
    // The trial ends with the tap, whatever comes of the ad. If the reward is not claimed, the
    // callback leaves the menu and its offer as they are.
    EndTrial();
    WatchAdLocked(*this, event_claimReward + "_" + _itemPath.GetItem().name, [this](AGameContext::ClaimResult result) {
        if (result != AGameContext::ClaimResult::Claimed) return;
        constexpr int kFullyPaid = std::numeric_limits<int>::max();
        if (ItemAdCountTracker* ads = GameContextOf(Flow().Context()).AdCountTracker())
            ads->SetAdCount(_itemPath, kFullyPaid);
        OnClaimFreeBtnClick();
    });
}

void KolvarkGiftMenu::OnClaimFreeBtnClick() {
    ClaimAndEquipSkin(_itemPath);
    Flow().PopMenuControlled(*this);
}

void KolvarkGiftMenu::ClaimAndEquipSkin(const ItemSet::ItemPath& path) {
    AGameContext& context = Flow().Context();
    GiveItem(context.GameProgressValue(), path);
    // `GiveItem` leaves saving to its caller.
    context.SaveProgress();
    context.FireAnalyticsEvent("item_equipped", {{"item name", path.GetItem().name}});
    if (const BaseLevelPlayer* player = Flow().CurrentPlayer())
        QuestProgress::ReportImmediately(*player, {"claim_skin", 1});
    _collected = true;
}

void KolvarkGiftMenu::LoseItBtnClick() {
    EndTrial();
    Flow().Context().FireAnalyticsEvent("rw_giftbox_rejected", {{"offered skin name", _itemPath.GetItem().name}});
    Flow().PopMenuControlled(*this);
}

}  // namespace Varkel::Kolvark
