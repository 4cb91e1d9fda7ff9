/*
 * Runs the market's menu from its preparation to the claiming of rewards. Preparing it sets up the
 * category toggles once, then has each category fill its pages, and only then looks for the
 * equipped item, since that search reads the states which the pages have given their elements.
 * Opening, closing and the steps of a rewarded ad are reported as analytics events. Pages come
 * back to this menu to play their ads.
 */
#include "meta/skin_market/kolvark_market_menu.h"

#include "flow/menus/extensions/score_extension.h"
#include "flow/widgets/ui_page_collection.h"
#include "meta/menu_tools.h"
#include "meta/previews/item_ui_3d_simulator.h"
#include "meta/skin_market/market_page.h"
#include "meta/skin_market/market_page_group.h"
#include "meta/skin_market/page_color_ui.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/toggle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KolvarkMarketMenu, categoryManager, tabButtonCollection, totalScore, preview,
              openEquippedPageAfterPrepare, unlockAnimTime, unlockIndexChangeTimes);
VARKEL_FIELDS(KolvarkMarketMenu::CategoryManager, initialPage, enabled, remote_enabled, toggleCollection, toggleGroup,
              pages);

MarketPageGroup& KolvarkMarketMenu::CategoryManager::operator[](int index) const {
    return *pages.at(index);
}

Toggle& KolvarkMarketMenu::CategoryManager::GetToggle(int index) const {
    return *Ref(toggleCollection[index].extraReferences.at(0).As<Toggle>());
}

void KolvarkMarketMenu::CategoryManager::Initialize() {
    // The configured value serves as the fallback for the remote one.
    enabled = Grindle::GetRemoteBool(remote_enabled, enabled);
    toggleGroup->SetActive(enabled);
    if (enabled) {
        toggleCollection.SetCount(Count());
        for (int i = 0; i < Count(); ++i) {
            toggleCollection[i].GetSceneObject().SetName(pages[i]->GetSceneObject().Name() + "Toggle");
            toggleCollection[i].images.at(0)->sprite = pages[i]->categoryIcon;
            // Old listeners go first, so the toggle drives only the group captured below.
            GetToggle(i).onValueChanged.Clear();
            GetToggle(i).onValueChanged.Add([group = pages[i]](bool on) { SetShown(*group, on); });
        }
        GetToggle(initialPage).SetOn(true);
    }
    // Visibility is set here directly and not left to the toggles, because with `enabled` false
    // none of them is wired and the initial category must still be the only one shown.
    for (int i = 0; i < Count(); ++i) SetShown(*pages[i], i == initialPage);
}

void KolvarkMarketMenu::Prepare() {
    BaseMarketMenu::Prepare();
    // The exchange clears the flag as it reads it, so later calls prepare the groups again without
    // wiring the toggles a second time.
    if (std::exchange(_firstTime, false)) categoryManager.Initialize();
    for (const Ref<MarketPageGroup>& group : categoryManager.pages) {
        group->Prepare(*this);
        if (openEquippedPageAfterPrepare) OpenPageWithEquippedItem(*group);
    }
    if (!preview) return;
    onItemEquipped.Renew(this, &KolvarkMarketMenu::ShowInPreview);
    // Stops at the first equipped element of the initial category. If there is none, the preview
    // is left as it was.
    for (MarketPageGroup::ItemEnumerator walk = categoryManager.CurrentPage().GetItemEnumerator(); walk.MoveNext();) {
        // Pages whose items have their own ads add 3 to each state, so the remainder is compared:
        // 2 and 5 both give 2, which is equipped.
        if (walk.CurrentUIItem().CurrentState() % MarketPage::kStateCount != MarketPage::c_itemStateEquipped) continue;
        return ShowInPreview(*walk.Current().set, walk.Current().id);
    }
}

// Needs `preview`: Prepare subscribes and calls this only after checking it. A stackable item
// leaves the preview unchanged.
void KolvarkMarketMenu::ShowInPreview(ItemSet& set, int id) {
    if (!set.stackable) preview->SetItem({set, id});
}

void KolvarkMarketMenu::OnOpen() {
    BaseMarketMenu::OnOpen();
    GameContext().FireAnalyticsEvent("store_opened");
}

void KolvarkMarketMenu::OnClose() {
    BaseMarketMenu::OnClose();
    GameContext().FireAnalyticsEvent("store_closed");
}

// Turns to the page of the first equipped element in page order, and leaves the current page alone
// when it finds none.
bool KolvarkMarketMenu::OpenPageWithEquippedItem(MarketPageGroup& group) {
    for (MarketPageGroup::ItemEnumerator walk = group.GetItemEnumerator(); walk.MoveNext();) {
        if (walk.CurrentUIItem().CurrentState() % MarketPage::kStateCount != MarketPage::c_itemStateEquipped) continue;
        group.pageCollection->SetCurrentPage(walk.CurrentPage());
        return true;
    }
    return false;
}

void KolvarkMarketMenu::OpenPage(int index) {
    const MarketPageGroup& group = categoryManager.CurrentPage();
    if (index >= 0 && index < std::ssize(group.pageInfos)) group.pageCollection->SetCurrentPage(index);
}

void KolvarkMarketMenu::ClaimReward(const std::string& itemName, int adsWatched, const std::string& eventName,
                                    AGameContext::ClaimCallback onResult) {
    using ClaimResult = AGameContext::ClaimResult;
    // Counts the ad about to play: with 0 watched so far, the event reports 1.
    const AGameContext::AnalyticsParameters parameters{{"item_name", itemName},
                                                       {"videos_watched", ToText(adsWatched + 1)}};
    GameContext().FireAnalyticsEvent(eventName, parameters);
    // The result arrives through a callback, so the strings, parameters and `onResult` are
    // captured by copy instead of by reference to this call's arguments.
    WatchAdLocked(*this, "", [=, this](ClaimResult result) {
        AGameContext& context = GameContext();
        if (result == ClaimResult::Impression) context.FireAnalyticsEvent(eventName + "_impression", parameters);
        if (result == ClaimResult::Claimed) context.FireAnalyticsEvent(eventName + "_completed", parameters);
        if (result == ClaimResult::Canceled)
            context.FireAnalyticsEvent(eventName + "_skipped", {{"item_name", itemName}});
        // Passes on each result, an impression as well as a claim or a cancellation, so the
        // receiver must check which one it got before it grants anything.
        onResult(result);
    });
}

}  // namespace Varkel::Kolvark
