/*
 * Shows a few offers and sells each for coins, an ad or nothing. Prepare picks the items, prices
 * them and draws the elements. ElementClicked then sends a click to BuyWithCoins, WatchAdFor or
 * PurchaseAddItem, and a completed purchase marks the offer as taken and raises onItemBuy. The
 * offers live in _selectedItems, and an element's tag is its offer's index there, so the two must
 * stay in the same order. Counters in the saved progress decide whether an ad offer is free.
 */
#include "meta/markets/mini_market.h"

#include "control/ads/rewarded_button.h"
#include "flow/items/item_group_data.h"
#include "flow/menus/extensions/score_extension.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/items/item_lists.h"
#include "meta/menu_tools.h"
#include "meta/store.h"
#include "platform/base/text.h"
#include "platform/math/random_generator.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

enum OfferLabel { kPriceLabel, kQuantityLabel, kNameLabel };
constexpr int kRefusalAnimation = 0;
constexpr int kPriceIndexValue = 0;
constexpr float kCoinCountSeconds = 0.25f;

// Null when the button has no such component, which the callers check; the element must have at
// least one button.
RewardedButtonAdapter* AdapterOf(const UIItem& element) {
    return element.buttons.at(0).button->GetComponent<RewardedButtonAdapter>();
}

/// Scripted play finds buttons by name.
std::string NameOfOffer(const MiniMarket::ItemDesc& offer, int state) {
    // The name follows the state, so it has to be set again when the state changes: an ad offer
    // for "Bow" is "BowAd", and "Bow" once bought.
    if (state == MiniMarket::c_stateFullFree) return "Claim";
    return offer.path.GetItem().name + (state == MiniMarket::c_stateRewardedAdd ? "Ad" : "");
}

}  // namespace

VARKEL_FIELDS(MiniMarket, backButton, elements, selector, totalCoins, spendEffect, unlockEffect, itemCount,
              iconImageIndex, event_claimReward, remote_freeWeaponAmount, remote_addItemCount, numberOfFreeAddItems,
              save_numberOfPurchasedAddItemCount, save_numberOfDisplayKey, save_lastDisplayedLevel, openEvent,
              closeEvent, itemCountPerRewardedAdd, itemContent_uiExtras, itemValue_uiType, itemValue_getWithAd,
              getWithAdValue, randomizeOrder);

float MiniMarket::ItemDesc::CalculateCost(AGameProgress& progress) const {
    // An item that is not stackable is priced as if none were held.
    const int held = path.Stackable() ? progress.GetQuantityItemSet(*path.set)[path.id] : 0;
    return static_cast<float>(path.GetItem().GetCost(held));
}

void MiniMarket::ItemDesc::AddToData(AGameProgress& progress, int countIfStackable) const {
    GiveItem(progress, path, countIfStackable);
}

float MiniMarket::LabelData::GetLabelValue(const ItemDesc& item, float defaultValue) const {
    // The first entry with the item's set decides. The default serves both a set that is not
    // listed and an item without the value.
    for (const auto& [set, label] : _labelIndexes) {
        if (set == item.path.set) return item.path.GetItem().GetValueSafe(label, defaultValue);
    }
    return defaultValue;
}

void MiniMarket::Randomize(std::vector<ItemDesc>& offers) {
    const int count = static_cast<int>(offers.size());
    // Swaps each place with itself or a later one: of 3 offers, the first draws from places 0 to
    // 2, the second from 1 to 2, and the last takes what remains. Lists of none or one are left as
    // they are.
    for (int i = 0; i < count - 1; ++i) std::swap(offers[i], offers[Random().Range(i, count)]);
}

AGameProgress& MiniMarket::GameProgress() const {
    return Flow().Context().GameProgressValue();
}

bool MiniMarket::Available(AGameContext& context) const {
    return selector->NewRandomSelector(context).AvailableCount() >= itemCount;
}

UIItem* MiniMarket::GetItemWithState(int state) const {
    for (int i = 0; i < elements.Count(); ++i) {
        if (elements[i].CurrentState() == state) return &elements[i];
    }
    return nullptr;
}

int MiniMarket::GetAndUpdateNumberOfDisplay(AGameProgress& progress) {
    if (save_numberOfDisplayKey.empty()) return -1;
    // Starting from -1 makes the first count 0. Opening in level 4, again in level 4 and then in
    // level 5 gives 0, 0, 1. Without a key for the level, each call counts as a new display.
    const int number = progress.GetInt(save_numberOfDisplayKey, -1);
    if (!save_lastDisplayedLevel.empty()) {
        const int level = Flow().LastOpenedId().Value();
        if (progress.GetInt(save_lastDisplayedLevel) == level) return number;
        progress.SetInt(save_lastDisplayedLevel, level);
    }
    StoreInt(Flow().Context(), save_numberOfDisplayKey, number + 1);
    return number + 1;
}

void MiniMarket::UpdateUnlockCostsFromRemote() {
    _unlockCosts = ReadRemoteNumbers("mini_market_costs");
}

void MiniMarket::Prepare() {
    BaseMenu::Prepare();
    // Runs on the first Prepare only, since each value read becomes the setting itself; it must
    // precede UpdateDisplays, which uses both.
    if (!std::exchange(_isRemoteInitialized, true)) {
        itemCountPerRewardedAdd = Grindle::GetRemoteInt(remote_addItemCount, itemCountPerRewardedAdd);
        numberOfFreeAddItems = Grindle::GetRemoteInt(remote_freeWeaponAmount, numberOfFreeAddItems);
    }
    Wire(backButton, this, &MiniMarket::BackButtonAction);

    ItemGroupData::RandomSelector picker = selector->NewRandomSelector(Flow().Context(), 0);
    const int display = GetAndUpdateNumberOfDisplay(GameProgress());
    // Has to come before MakeOffer, which looks its prices up in _unlockCosts.
    UpdateUnlockCostsFromRemote();
    // The offers are made anew at each Prepare, so none starts out as used.
    _selectedItems.clear();
    for (int i = 0; i < itemCount; ++i) _selectedItems.push_back(MakeOffer(picker.Select(display)));
    // Shuffled before the elements are drawn, because their tags are the final positions in the
    // list.
    if (randomizeOrder) Randomize(_selectedItems);
    UpdateDisplays(GameProgress(), display, GameProgress().TotalScore());
}

MiniMarket::ItemDesc MiniMarket::MakeOffer(const ItemSet::ItemPath& path) const {
    const ItemSet::Item& item = path.GetItem();
    ItemDesc offer{path};
    // The fallback of -2 differs from the default getWithAdValue of -1, so with that setting an
    // item lacking the value is not taken for an ad offer.
    offer.advertisement =
        itemValue_getWithAd >= 0 && item.GetValueSafe(itemValue_getWithAd, -2) == static_cast<float>(getWithAdValue);
    // A missing value gives -1, which as size_t is larger than any list size and so leads to the
    // catalogue's price. With remote costs {100, 200}, value 1 costs 200 and value 2 falls back
    // too. A remote cost ignores the quantity held.
    const auto priceIndex = static_cast<size_t>(ToInt(item.GetValueSafe(kPriceIndexValue, -1)));
    offer.cost = priceIndex < _unlockCosts.size() ? _unlockCosts[priceIndex] : offer.CalculateCost(GameProgress());
    return offer;
}

void MiniMarket::ShowElements() {
    if (itemValue_uiType < 0) return elements.SetCount(itemCount);
    // Emptied first, so the elements added below line up with the offers from index 0.
    elements.SetCount(0);
    for (const ItemDesc& offer : _selectedItems)
        elements.AddElement(ToInt(offer.path.GetItem().GetValueSafe(itemValue_uiType)));
}

void MiniMarket::UpdateDisplays(AGameProgress& progress, int numberOfDisplay, float currentMoney) {
    ShowElements();
    // With one free item allowed, only display 0 qualifies, and only while nothing has been
    // claimed by this route. An uncounted display, -1, never does.
    bool freeOfferLeft = numberOfDisplay >= 0 && numberOfDisplay < numberOfFreeAddItems &&
                         progress.GetInt(save_numberOfPurchasedAddItemCount) < numberOfFreeAddItems;
    for (int i = 0; i < std::ssize(_selectedItems); ++i) {
        const ItemDesc& offer = _selectedItems[i];
        UIItem& element = elements[i];
        ShowOffer(element, offer);

        const bool affordable = currentMoney >= offer.cost;
        // Tested first, so an offer already taken stays marked as bought when the market is
        // redrawn.
        if (offer.used) {
            element.SetState(c_stateBought);
        } else if (offer.advertisement) {
            // The exchange spends the free turn, so at most one ad offer is free in a display and
            // the ones after it need an ad.
            element.SetState(std::exchange(freeOfferLeft, false) ? c_stateFullFree : c_stateRewardedAdd);
        } else {
            // An element may lack a state for missing coins; it then looks like an ordinary offer,
            // and only its disabled button shows that it cannot be bought.
            const bool showsShortage = std::ssize(element.states) > c_stateNotEnoughMoney;
            element.SetState(!affordable && showsShortage ? c_stateNotEnoughMoney : c_stateNotBought);
        }

        // ElementClicked and MarkTaken find the offer through this index.
        element.tag = i;
        element.GetSceneObject().SetName(NameOfOffer(offer, element.CurrentState()));
        element.buttons.at(0).OnClick.Renew(this, &MiniMarket::ElementClicked);
        // Only a coin offer that is too dear is disabled. A used one still takes clicks, which
        // ElementClicked ignores.
        element.buttons[0].button->interactable = offer.used || offer.advertisement || affordable;
        if (RewardedButtonAdapter* adapter = AdapterOf(element)) adapter->Configure(Flow());
    }
}

void MiniMarket::ShowOffer(UIItem& element, const ItemDesc& offer) const {
    const ItemSet::Item& item = offer.path.GetItem();
    element.images.at(iconImageIndex)->sprite = item.sprite;
    // Elements can be reused, so the decoration of the previous offer is found by its fixed name
    // and removed before a new one gets that name.
    if (Transform* old = element.GetTransform().Find(c_itemContentName)) old->GetSceneObject().DestroyImmediate();
    if (const auto* extras = item.TryGetContent<SceneObject>(itemContent_uiExtras))
        Instantiate(*extras, &element.GetTransform()).SetName(c_itemContentName);

    element.styledTexts.at(kPriceLabel)->text = ToText(offer.cost);
    if (Label* quantity = element.TryGetStyledText(kQuantityLabel)) {
        quantity->text = "x" + ToText(itemCountPerRewardedAdd);
        // Shown only where the amount applies: an ad or free offer gives itemCountPerRewardedAdd
        // of a stackable item, while a purchase with coins gives one.
        SetShown(*quantity->GetTransform().Parent(),
                 offer.advertisement && itemCountPerRewardedAdd > 1 && offer.path.Stackable());
    }
    if (Label* name = element.TryGetStyledText(kNameLabel)) name->text = item.name;
}

void MiniMarket::ElementClicked(UIItem& element, int) {
    // A copy, so the handlers keep the offer's values even if the list is rebuilt; the used flag
    // must therefore be set in the list itself, as MarkTaken does.
    const ItemDesc offer = _selectedItems.at(element.tag);
    if (offer.used) return;
    if (!offer.advertisement) return BuyWithCoins(element, offer);
    // The drawn state, not the offer, tells a free claim from one that needs an ad.
    element.CurrentState() == c_stateRewardedAdd ? WatchAdFor(element, offer) : PurchaseAddItem(element, offer, true);
}

void MiniMarket::WatchAdFor(UIItem& element, const ItemDesc& offer) {
    const Ref<RewardedButtonAdapter> adapter = AdapterOf(element);
    if (adapter) adapter->SetState(RewardedButton::ButtonState::Loading);
    WatchAdLocked(*this, event_claimReward, [this, &element, offer, adapter](AGameContext::ClaimResult result) {
        if (result == AGameContext::ClaimResult::Claimed) PurchaseAddItem(element, offer, false);
        // Put back whatever the result, so that an ad that was not completed does not leave the
        // button loading.
        if (adapter) adapter->SetState(RewardedButton::ButtonState::Normal);
    });
}

void MiniMarket::PurchaseAddItem(UIItem& element, ItemDesc offer, bool free) {
    offer.AddToData(GameProgress(), itemCountPerRewardedAdd);
    // Free claims and watched ads both count here, and reaching numberOfFreeAddItems ends the free
    // offers in later draws.
    IncreaseStored(Flow().Context(), save_numberOfPurchasedAddItemCount);
    MarkTaken(element);
    Flow().Context().FireAnalyticsEvent((free ? "free_" : "rw_") + offer.path.GetItem().name);
    BuyAction(offer.path);
}

void MiniMarket::BuyWithCoins(UIItem& element, ItemDesc offer) {
    AGameContext& context = Flow().Context();
    AGameProgress& progress = GameProgress();
    // Equal coins are enough, in step with the test in UpdateDisplays. The coins are read again,
    // as the drawn state may be out of date.
    if (offer.cost > progress.TotalScore()) return element.PlayExtraAnim(kRefusalAnimation);

    const std::string name = offer.path.GetItem().name;
    offer.AddToData(progress, 1);
    progress.ChangeTotalScore(context, -offer.cost, name + "Purchase");
    // Saved once the item is given and the coins are taken, so the save holds both sides of the
    // purchase.
    context.SaveProgress();
    MarkTaken(element);
    if (totalCoins) totalCoins->UpdateScoresWithAnimation(kCoinCountSeconds);
    PlayIfSet(spendEffect);
    context.FireAnalyticsEvent("purchased_" + name);
    context.FireAnalyticsEvent("item_unlocked", {{"item name", name}});
    BuyAction(offer.path);
    // The other offers may have become too dear, so all are drawn again. This may replace the
    // elements, so element must not be used after it. Within a recorded level the display number
    // stays the same.
    UpdateDisplays(progress, GetAndUpdateNumberOfDisplay(progress), progress.TotalScore());
}

void MiniMarket::MarkTaken(UIItem& element) {
    // Set before anything is redrawn, since UpdateDisplays takes the bought state from this flag
    // and ElementClicked uses it to refuse a second purchase.
    _selectedItems.at(element.tag).used = true;
    element.SetState(c_stateBought);
    element.GetSceneObject().SetName(NameOfOffer(_selectedItems[element.tag], c_stateBought));
    PlayUnlockEffect(element);
}

void MiniMarket::PlayUnlockEffect(UIItem& element) {
    constexpr Vector3 kInFront{0, 0, -5};
    unlockEffect.SpawnItem(kInFront, &element.GetTransform());
}

void MiniMarket::OnOpen() {
    BaseMenu::OnOpen();
    Flow().Context().FireAnalyticsEvent(openEvent);
}

void MiniMarket::OnClose() {
    BaseMenu::OnClose();
    Flow().Context().FireAnalyticsEvent(closeEvent);
}

}  // namespace Varkel::Kolvark
