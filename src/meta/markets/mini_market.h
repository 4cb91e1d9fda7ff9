#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/effects/reusable_reference.h"
#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {
class AGameProgress;
class ItemGroupData;
class ScoreExtension;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A few offers before a level, each for coins or an ad. The game's first ad offers are free.
class MiniMarket : public BaseMenu {
    VARKEL_TYPE(MiniMarket, BaseMenu);

    static constexpr const char* c_weapon_amount = "weapon_amount";
    static constexpr const char* c_itemContentName = "_item_content";

    /// The states of an offer's element.
    enum OfferState { c_stateNotBought, c_stateBought, c_stateRewardedAdd, c_stateFullFree, c_stateNotEnoughMoney };

    /// One offer.
    struct ItemDesc {
        ItemSet::ItemPath path;
        bool advertisement = false;
        bool used = false;
        float cost = 0;

        /// The catalogue's price, which grows with the quantity held.
        float CalculateCost(AGameProgress& progress) const;
        /// An item that is not stackable is also equipped.
        void AddToData(AGameProgress& progress, int countIfStackable) const;
    };

    /// Reads one value of items whose sets keep it under different labels.
    class LabelData {
    public:
        using LabelIndexes = std::vector<std::pair<Ref<ItemSet>, int>>;

        explicit LabelData(LabelIndexes labelIndexes = {}) : _labelIndexes(std::move(labelIndexes)) {}
        float GetLabelValue(const ItemDesc& item, float defaultValue) const;

    private:
        LabelIndexes _labelIndexes;
    };

    Ref<Button> backButton;
    /// Rich labels: the price, the quantity (its parent is hidden for one) and the name. Extra animation: a refusal.
    UICollection<UIItem> elements;
    Ref<ItemGroupData> selector;
    Ref<ScoreExtension> totalCoins;
    Ref<AReusableItem> spendEffect;
    ReusableReference unlockEffect;
    int itemCount = 3;
    /// Which of an element's images shows the item.
    int iconImageIndex = 0;
    std::string event_claimReward = "rw_offer_item";
    std::string remote_freeWeaponAmount = "free_weapon";
    std::string remote_addItemCount = c_weapon_amount;
    int numberOfFreeAddItems = 1;
    std::string save_numberOfPurchasedAddItemCount = "numberOfPurchasedAdItemCount";
    std::string save_numberOfDisplayKey = "numberOfDisplay";
    std::string save_lastDisplayedLevel = "lastDisplayedLevel";
    std::string openEvent = "mini_market_opened";
    std::string closeEvent = "mini_market_closed";
    int itemCountPerRewardedAdd = 2;
    /// The item's content that decorates its element; -1 for none.
    int itemContent_uiExtras = -1;
    /// The item's value that picks its kind of element; -1 for all alike.
    int itemValue_uiType = -1;
    /// An item whose value at this label is `getWithAdValue` is offered for an ad; -1 for none.
    int itemValue_getWithAd = -1;
    int getWithAdValue = -1;
    bool randomizeOrder = true;
    Event<BaseMenu&> onFinish;
    /// With the item's set and id.
    Event<MiniMarket&, ItemSet&, int> onItemBuy;

    static void Randomize(std::vector<ItemDesc>& offers);

    /// Whether there is enough to offer. The template can be asked.
    bool Available(AGameContext& context) const;
    /// In the order of the elements.
    const std::vector<ItemDesc>& Offers() const { return _selectedItems; }
    /// The first shown element in that state, or null.
    UIItem* GetItemWithState(int state) const;

    void Prepare() override;
    void OnOpen() override;
    void OnClose() override;

    void ElementClicked(UIItem& element, int buttonIndex);
    void BackButtonAction() { onFinish(*this); }
    void BuyAction(const ItemSet::ItemPath& path) { onItemBuy(*this, *path.set, path.id); }
    void PurchaseAddItem(UIItem& element, ItemDesc offer, bool free);
    void PlayUnlockEffect(UIItem& element);

    /// In how many earlier levels the market was shown; -1 when that is not counted.
    int GetAndUpdateNumberOfDisplay(AGameProgress& progress);
    void UpdateUnlockCostsFromRemote();
    void UpdateDisplays(AGameProgress& progress, int numberOfDisplay, float currentMoney);

private:
    AGameProgress& GameProgress() const;
    ItemDesc MakeOffer(const ItemSet::ItemPath& path) const;
    void ShowElements();
    void ShowOffer(UIItem& element, const ItemDesc& offer) const;
    void WatchAdFor(UIItem& element, const ItemDesc& offer);
    void BuyWithCoins(UIItem& element, ItemDesc offer);
    void MarkTaken(UIItem& element);

    bool _isRemoteInitialized = false;
    /// By the items' first value.
    std::vector<float> _unlockCosts;
    std::vector<ItemDesc> _selectedItems;
};

}  // namespace Varkel::Kolvark
