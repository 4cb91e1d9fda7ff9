/*
 * Prepares the pages of one category and reports what happens on them. Remote settings are read
 * once, before the first pages are built, because prices and unlock modes decide which buttons a
 * page shows. Prepare then gives each page its index and the items of its set, and a page reads
 * its settings back through that index. The enumerator walks the resulting elements for the menu.
 */
#include "meta/skin_market/market_page_group.h"

#include "control/context/kolvark_game_context.h"
#include "flow/widgets/ui_page_collection.h"
#include "meta/events/special_event.h"
#include "meta/items/item_lists.h"
#include "meta/quests/quest_progress.h"
#include "meta/skin_market/kolvark_market_menu.h"
#include "meta/skin_market/market_page.h"
#include "meta/store.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MarketPageGroup, pageCollection, pageInfos, remote_unlockCosts, event_buy, event_rewarded,
              event_itemUnlocked, event_itemEquipped, event_itemTapFormat, categoryIcon, itemGroup, unlockEffect);
VARKEL_FIELDS(MarketPageGroup::PageInfo, title, itemGroupSetIndex, unlockMultipleRewardedMode, unlockCost, buyQuantity,
              partialUnlockAdCost, disableUnlockButton, event_itemUnlocked, remote_unlockMultipleRewardedMode,
              remote_unlockCost, remote_buyQuantity, remote_partialUnlockAdCost, isEventPage);

std::string MarketPageGroup::PageInfo::LowerCaseTitle() const {
    return ToLower(title);
}

// Blank keys do not all act alike: the price keeps its present value, while the mode becomes false
// and both counts become 1, whatever was configured.
void MarketPageGroup::PageInfo::ReadRemote() {
    const auto isSet = [](const std::string& key) { return !Trim(key).empty(); };
    const auto countUnder = [&](const std::string& key) { return isSet(key) ? Grindle::GetRemoteInt(key, 1) : 1; };
    unlockMultipleRewardedMode =
        isSet(remote_unlockMultipleRewardedMode) && Grindle::GetRemoteBool(remote_unlockMultipleRewardedMode, false);
    // The fallback is 0, which UnlockWithAd takes to mean an ad instead of coins.
    if (isSet(remote_unlockCost)) unlockCost = Grindle::GetRemoteFloat(remote_unlockCost, 0);
    buyQuantity = countUnder(remote_buyQuantity);
    partialUnlockAdCost = countUnder(remote_partialUnlockAdCost);
}

// Steps to the next element and passes over pages without any. With pages of 2, 0 and 1 elements
// it stops at (0, 0), (0, 1) and (2, 0), then returns false. The item index starts at -1, so call
// this before reading anything, and read only after it returned true. Dummies are not visited.
bool MarketPageGroup::ItemEnumerator::MoveNext() {
    for (++_itemIndex; _pageIndex < _group.pageCollection->PageCount(); ++_pageIndex, _itemIndex = 0) {
        if (_itemIndex < _group.Page(_pageIndex).items.Count()) return true;
    }
    return false;
}

UIItem& MarketPageGroup::ItemEnumerator::CurrentUIItem() const {
    return _group.Page(_pageIndex).items[_itemIndex];
}

// Goes through the element's tag, the same way in which the page itself finds an item.
const ItemSet::ItemPath& MarketPageGroup::ItemEnumerator::Current() const {
    return _group.Page(_pageIndex).GetItemPath(CurrentUIItem().tag);
}

// Valid only once Prepare has stored the menu.
KolvarkMarketMenu& MarketPageGroup::Menu() const {
    return *_menu;
}

MarketPage& MarketPageGroup::Page(int index) const {
    return *Ref(pageCollection->GetPage<MarketPage>(index));
}

void MarketPageGroup::ReadRemote() {
    const std::vector<float> costs = ReadRemoteNumbers(remote_unlockCosts);
    for (size_t i = 0; i < pageInfos.size(); ++i) {
        // The list's price is written first, so that the page's own key can replace it in the next
        // call. Pages beyond the end of the list keep their configured price.
        if (i < costs.size()) pageInfos[i].unlockCost = costs[i];
        pageInfos[i].ReadRemote();
    }
}

bool MarketPageGroup::HasEventItems() const {
    const KolvarkGameContext& context = GameContextOf(_menu->GameContext());
    // Quest progress may be absent; then only purchased events count.
    return SpecialEvent::IsAnyEventPurchased(context) ||
           (context.questProgress && context.questProgress->IsAnyItemUnlocked());
}

void MarketPageGroup::Prepare(KolvarkMarketMenu& menu) {
    // An unset `_menu` marks the first call, so this test must come before the assignment.
    // HasEventItems and the pages need the menu, so the assignment must come before them.
    if (!_menu) ReadRemote();
    _menu = menu;

    // The tabs follow the number of pages.
    const bool hideLast = !pageInfos.empty() && pageInfos.back().isEventPage && !HasEventItems();
    // `hideLast` counts as 1 when true: 4 infos give 3 pages. Because only the last page can be
    // dropped, page indexes still match `pageInfos`.
    pageCollection->SetPageCount(static_cast<int>(pageInfos.size()) - hideLast);
    for (int i = 0; i < pageCollection->PageCount(); ++i)
        Page(i).Initialize(*this, i, AllItemsOf(*itemGroup, pageInfos[i].itemGroupSetIndex));

    pageCollection->currentPageChanged.Renew(this, &MarketPageGroup::PageChanged);
    menu.onItemBought.Renew(this, &MarketPageGroup::ItemBought);
}

// With the default format, a page titled "Hats" sends "store_tap_hats".
void MarketPageGroup::PageChanged(UIPageCollection&, int, int newPage) {
    _menu->GameContext().FireAnalyticsEvent(Format(event_itemTapFormat, pageInfos.at(newPage).LowerCaseTitle()));
}

void MarketPageGroup::SendItemEvent(const std::string& eventName, const ItemSet::ItemPath& item) const {
    _menu->GameContext().FireAnalyticsEvent(eventName,
                                            {{"item_name", item.GetItem().name}, {"item_type", item.set->tag}});
}

}  // namespace Varkel::Kolvark
