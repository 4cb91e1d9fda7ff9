#pragma once

#include <string>
#include <vector>

#include "core/effects/reusable_reference.h"
#include "flow/items/item_set.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class ItemGroupData;
class UIItem;
class UIPageCollection;
}  // namespace Varkel

namespace Varkel::Kolvark {

class KolvarkMarketMenu;
class MarketPage;

/// One category of the skin market: a page for each of several rule sets of an item group.
class MarketPageGroup : public Behaviour {
    VARKEL_TYPE(MarketPageGroup, Behaviour);

    struct PageInfo {
        VARKEL_RECORD(PageInfo);

        std::string title;
        int itemGroupSetIndex = 0;
        /// Each item is unlocked by ads of its own. Like the two counts, this comes only from its remote key.
        bool unlockMultipleRewardedMode = false;
        /// Coins for one random unlock; 0 for an ad.
        float unlockCost = 0;
        int buyQuantity = 1;
        /// Ads for each item.
        int partialUnlockAdCost = 1;
        bool disableUnlockButton = false;
        std::string event_itemUnlocked;
        /// Blank keys are not read.
        std::string remote_unlockMultipleRewardedMode;
        std::string remote_unlockCost;
        std::string remote_buyQuantity;
        std::string remote_partialUnlockAdCost;
        /// Shows only owned items, and only once an event has given one. It must be the last page.
        bool isEventPage = false;

        bool UnlockWithAd() const { return unlockCost == 0; }
        bool UnlocksOneByOne() const { return UnlockWithAd() && unlockMultipleRewardedMode; }
        std::string LowerCaseTitle() const;
        void ReadRemote();
    };

    /// Walks the elements of all pages.
    class ItemEnumerator {
    public:
        explicit ItemEnumerator(const MarketPageGroup& group) : _group(group) {}

        bool MoveNext();
        int CurrentPage() const { return _pageIndex; }
        UIItem& CurrentUIItem() const;
        const ItemSet::ItemPath& Current() const;

    private:
        const MarketPageGroup& _group;
        int _pageIndex = 0;
        int _itemIndex = -1;
    };

    /// Its page templates carry a `MarketPage`.
    Ref<UIPageCollection> pageCollection;
    std::vector<PageInfo> pageInfos;
    /// A remote list of the pages' prices. A page's own key wins over it.
    std::string remote_unlockCosts = "market_unlock_random_costs";
    std::string event_buy = "skin_unlocked_market";
    std::string event_rewarded = "rw_skin_unlocked_market";
    std::string event_itemUnlocked = "item_unlocked";
    std::string event_itemEquipped = "item_equipped";
    /// {0} is the page's title in lower case.
    std::string event_itemTapFormat = "store_tap_{0}";
    Ref<Sprite> categoryIcon;
    Ref<ItemGroupData> itemGroup;
    ReusableReference unlockEffect;

    /// The element shown as equipped, and its page.
    Ref<UIItem> LastEquippedItem;
    Ref<MarketPage> LastEquippedItemPage;

    KolvarkMarketMenu& Menu() const;
    MarketPage& Page(int index) const;
    ItemEnumerator GetItemEnumerator() const { return ItemEnumerator(*this); }

    void Prepare(KolvarkMarketMenu& menu);
    void ReadRemote();
    void PageChanged(UIPageCollection& pages, int oldPage, int newPage);
    void ItemBought(ItemSet& set, int id) { SendItemEvent(event_itemEquipped, {set, id}); }
    void SendItemEvent(const std::string& eventName, const ItemSet::ItemPath& item) const;

private:
    bool HasEventItems() const;

    Ref<KolvarkMarketMenu> _menu;
};

}  // namespace Varkel::Kolvark
