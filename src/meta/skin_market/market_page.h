#pragma once

#include <set>
#include <string>
#include <vector>

#include "control/ads/rewarded_button.h"
#include "flow/widgets/text_reference.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"
#include "meta/skin_market/market_page_group.h"

namespace Varkel::Kolvark {

class ItemAdCountTracker;

/// A page of the skin market. Its button unlocks one of its items at random, for coins or an ad; on some pages each
/// item has ads of its own instead.
class MarketPage : public Behaviour {
    VARKEL_TYPE(MarketPage, Behaviour);

    /// The states of an element. A page whose items have their own ads adds `kStateCount`.
    enum ItemState { c_itemStateLocked, c_itemStateOwned, c_itemStateEquipped, kStateCount };

    Ref<Button> unlockButton;
    TextReference unlockButtonText;
    RewardedButton unlockRewardedButton;
    TextReference title;
    std::string event_unlockItemPrefix;
    std::string event_unlockItemSuffix;
    /// Images: the item, its highlight. Buttons: equip, and the item's own ad, with a `RewardedButtonAdapter`.
    UICollection<UIItem> items;
    UICollection<UIItem> dummyItems;
    /// Dummies pad the page to this many elements.
    int fillWithDummiesUntil = 0;
    /// The item's value that picks its kind of element; -1 for all alike.
    int itemValue_uiType = -1;
    ReusableReference unlockEffect;
    ReusableReference unlockSoundEffect;

    void Initialize(MarketPageGroup& group, int index, std::vector<ItemSet::ItemPath> paths);
    const MarketPageGroup::PageInfo& Info() const { return _group->pageInfos.at(_index); }
    /// By an element's tag.
    const ItemSet::ItemPath& GetItemPath(int tag) const { return _items.at(tag); }
    bool CanUnlock() const;

    void PrepareElement(int index, UIItem& element);
    void RefreshState(UIItem& element);
    void UpdateButtonState();

    void UnlockAction();
    /// Flickers over the locked items and buys the one that it stops on.
    void UnlockRandomDirect();
    void UnlockDirect(UIItem& element);
    void EquipButtonClicked(UIItem& element, int buttonIndex);
    void UnlockWithAdsButtonClicked(UIItem& element, int buttonIndex);

private:
    KolvarkMarketMenu& Menu() const { return _group->Menu(); }
    ItemAdCountTracker& AdCounts() const;
    bool Owns(const ItemSet::ItemPath& item) const;
    std::string AdEventName() const { return _group->event_rewarded + "_" + Info().title; }
    void PrepareUnlockButtons();
    void ShowState(UIItem& element, ItemState state) const;
    void Highlight(int index, bool on) const;

    Ref<MarketPageGroup> _group;
    int _index = 0;
    std::vector<ItemSet::ItemPath> _items;
    /// What a random unlock may pick.
    std::set<int> _lockedIndexes;
    Ref<Button> _activeButton;
};

}  // namespace Varkel::Kolvark
