/*
 * Fills one page with item elements and carries out their unlocking and equipping. An element's
 * tag is its index in the page's item list, and the same number stands for it in the set of locked
 * indexes, which both the random pick and the unlock button's state rely on. Coin and ad unlocks
 * of a random item meet in UnlockRandomDirect, while items with their own ads go straight to
 * UnlockDirect. After a purchase or an equip, RefreshState reads the save data again and brings
 * the element and the locked set into line with it.
 */
#include "meta/skin_market/market_page.h"

#include "control/context/kolvark_game_context.h"
#include "flow/menus/extensions/score_extension.h"
#include "flow/menus/menu_helpers.h"
#include "flow/progress/a_game_progress.h"
#include "meta/items/item_ad_count_tracker.h"
#include "meta/menu_tools.h"
#include "meta/skin_market/kolvark_market_menu.h"
#include "meta/store.h"
#include "platform/base/text.h"
#include "platform/math/random_generator.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {
namespace {

using ButtonState = RewardedButton::ButtonState;
using ClaimResult = AGameContext::ClaimResult;

// These index an element's images and buttons, so their order must match the order in the
// element's template.
enum ElementImage { kItemImage, kHighlightImage };
enum ElementButton { kEquipButton, kAdButton };

RewardedButtonAdapter& AdapterOf(const UIItem& element) {
    return *Ref(element.buttons.at(kAdButton).button->GetComponent<RewardedButtonAdapter>());
}

/// Where the highlight of a random unlock is.
struct Flicker {
    std::vector<int> candidates;
    // Initialized by a pick from `candidates`, which must therefore be declared above it and must
    // not be empty.
    int current = Pick();
    int lastStep = 0;
    // Starts below any step from 0 up, so the first rise always makes a fresh pick.
    int highestStep = -1;

    int Pick() const { return candidates[Random().Range(0, static_cast<int>(candidates.size()))]; }
};

}  // namespace

VARKEL_FIELDS(MarketPage, unlockButton, unlockButtonText, unlockRewardedButton, title, event_unlockItemPrefix,
              event_unlockItemSuffix, items, dummyItems, fillWithDummiesUntil, itemValue_uiType, unlockEffect,
              unlockSoundEffect);

ItemAdCountTracker& MarketPage::AdCounts() const {
    return *Ref(GameContextOf(Menu().GameContext()).AdCountTracker());
}

bool MarketPage::Owns(const ItemSet::ItemPath& item) const {
    return Menu().GetSaveData().GetItemSet(*item.set).HasItem(item.id);
}

// A balance equal to the cost is enough: 100 coins buy an unlock at 100. A page that unlocks with
// ads has no price to check.
bool MarketPage::CanUnlock() const {
    return Info().UnlockWithAd() || Info().unlockCost <= Menu().GetSaveData().TotalScore();
}

void MarketPage::Initialize(MarketPageGroup& group, int index, std::vector<ItemSet::ItemPath> paths) {
    // The group and index come first, because Info() and Menu() read through them.
    _group = group;
    _index = index;
    _items = std::move(paths);
    // Filtering happens before any element is made, so tags index the shortened list.
    if (Info().isEventPage) std::erase_if(_items, [this](const ItemSet::ItemPath& item) { return !Owns(item); });
    GetSceneObject().SetName(Info().title);
    title.SetText(Info().title);
    PrepareUnlockButtons();

    // Cleared before the loop, as each PrepareElement call puts its own index back if the item can
    // still be unlocked.
    _lockedIndexes.clear();
    const int count = static_cast<int>(_items.size());
    // With kinds in use, the collection is emptied here and the loop adds each element with the
    // kind that its item asks for. Otherwise all elements are made at once.
    items.SetCount(itemValue_uiType < 0 ? count : 0);
    for (int i = 0; i < count; ++i) {
        if (itemValue_uiType >= 0) items.AddElement(ToInt(_items[i].GetItem().GetValueSafe(itemValue_uiType)));
        PrepareElement(i, items[i]);
    }
    // With 5 items and a target of 9, 4 dummies are added; with 12 items, none. Event pages are
    // never padded.
    dummyItems.SetCount(dummyItems.itemRes && !Info().isEventPage ? std::max(fillWithDummiesUntil - count, 0) : 0);
    UpdateButtonState();
}

void MarketPage::PrepareUnlockButtons() {
    const MarketPageGroup::PageInfo& info = Info();
    const bool withAd = info.UnlockWithAd();
    SetShown(*unlockButton, !withAd && !info.disableUnlockButton);
    SetShown(*unlockRewardedButton.button, withAd && !info.unlockMultipleRewardedMode && !info.disableUnlockButton);
    unlockRewardedButton.Configure(Menu().Flow());
    unlockButtonText.SetText(ToText(info.unlockCost));
    // Set even when the button is hidden, since UpdateButtonState uses it without a check.
    _activeButton = withAd ? unlockRewardedButton.button : unlockButton;
    Wire(_activeButton, this, &MarketPage::UnlockAction);
}

void MarketPage::PrepareElement(int index, UIItem& element) {
    const ItemSet::ItemPath& item = _items.at(index);
    element.tag = index;
    element.GetSceneObject().SetName(item.GetItem().name);
    element.images.at(kItemImage)->sprite = item.GetItem().sprite;
    SetShown(*element.images.at(kHighlightImage), false);
    element.buttons.at(kEquipButton).OnClick.Renew(this, &MarketPage::EquipButtonClicked);
    // The second button is looked up only on ad pages with unlocking enabled, so elements of other
    // pages need not have one.
    if (Info().UnlockWithAd() && !Info().disableUnlockButton) {
        UIItem::Button& adButton = element.buttons.at(kAdButton);
        SetShown(*adButton.button, Info().unlockMultipleRewardedMode);
        if (Info().unlockMultipleRewardedMode) {
            AdapterOf(element).Configure(Menu().Flow(), AdCounts().GetAdCount(item), Info().partialUnlockAdCost);
            adButton.OnClick.Renew(this, &MarketPage::UnlockWithAdsButtonClicked);
        }
    }
    RefreshState(element);
}

// Shifts the state by 3 on pages whose items have their own ads, so locked, owned and equipped
// become 3, 4 and 5. Code that reads a state back takes the remainder by `kStateCount`.
void MarketPage::ShowState(UIItem& element, ItemState state) const {
    element.SetState(state + (Info().UnlocksOneByOne() ? kStateCount : 0));
}

// Derives the element's state from the save data and ad counts, and keeps `_lockedIndexes` in step
// with it. Call it after any change to ownership, ad count or equipped item; UpdateButtonState
// must follow if the locked set may have changed.
void MarketPage::RefreshState(UIItem& element) {
    const ItemSet::ItemPath& item = GetItemPath(element.tag);
    // Enough ads watched count like ownership here: with a cost of 3, an item at 3 ads is no
    // longer locked.
    const auto isPaidInAds = [&] {
        return Info().UnlockWithAd() && AdCounts().GetAdCount(item) >= Info().partialUnlockAdCost;
    };
    // More can always be had of a stackable item.
    if (item.Stackable() || (!Owns(item) && !isPaidInAds())) {
        // A stackable item stays in the set however many are owned, but is shown as owned.
        _lockedIndexes.insert(element.tag);
        return ShowState(element, item.Stackable() ? c_itemStateOwned : c_itemStateLocked);
    }

    _lockedIndexes.erase(element.tag);
    if (Menu().GetSaveData().GetItemSet(*item.set).EquippedItem() != item.id)
        return ShowState(element, c_itemStateOwned);
    // The previous element is reset through its own page, because that page may use the other
    // range of states. If it is this same element, the last line of the method makes it equipped
    // again.
    if (_group->LastEquippedItem) _group->LastEquippedItemPage->ShowState(*_group->LastEquippedItem, c_itemStateOwned);
    _group->LastEquippedItem = element;
    _group->LastEquippedItemPage = this;
    ShowState(element, c_itemStateEquipped);
}

// Depends on the locked set and the balance, so it must run after the elements have been
// refreshed.
void MarketPage::UpdateButtonState() {
    _activeButton->interactable = !_lockedIndexes.empty() && CanUnlock();
}

void MarketPage::UnlockAction() {
    if (!Info().UnlockWithAd()) {
        // Affordability is checked again at the click instead of relying on the button's state.
        if (CanUnlock()) UnlockRandomDirect();
        return;
    }
    unlockRewardedButton.SetState(ButtonState::Loading);
    Menu().ClaimReward("random", 0, AdEventName(), [self = Ref(this)](ClaimResult result) {
        // The page may be gone by the time the ad reports back.
        if (!self) return;
        self->unlockRewardedButton.SetState(ButtonState::Normal);
        if (result == ClaimResult::Claimed) self->UnlockRandomDirect();
    });
}

void MarketPage::Highlight(int index, bool on) const {
    SetShown(*items[index].images.at(kHighlightImage), on);
}

void MarketPage::UnlockRandomDirect() {
    // Guards the pick below, which needs at least one candidate.
    if (_lockedIndexes.empty()) return;
    // Locked for the whole flicker, so no other click can change the locked set before the
    // purchase. The completion callback unlocks it whether or not the routine ran to its end.
    Menu().SetInteractable(false);
    // Shared, because both callbacks use it after this method has returned.
    const auto flicker = std::make_shared<Flicker>(Flicker{{_lockedIndexes.begin(), _lockedIndexes.end()}});
    Highlight(flicker->current, true);

    // Turns the curve into blinks. A fall in the step switches the highlight off; a rise to a new
    // highest step picks another item, and a rise to a step already reached lights the same one
    // again. For steps 0, 1, 0, 1, 2: nothing happens, an item lights, it goes dark, it lights
    // again, then a new pick lights. A pick may repeat the item before it.
    const auto hop = [this, flicker](float progress) {
        const int step = ToInt(Menu().unlockIndexChangeTimes.Evaluate(progress));
        const int lastStep = std::exchange(flicker->lastStep, step);
        if (step == lastStep) return;
        Highlight(flicker->current, false);
        if (step < lastStep) return;
        if (step > flicker->highestStep) {
            flicker->highestStep = step;
            flicker->current = flicker->Pick();
        }
        Highlight(flicker->current, true);
    };
    Menu().GetActionManager().DoRoutine(hop, Menu().unlockAnimTime, [this, flicker](bool complete) {
        Menu().SetInteractable(true);
        Highlight(flicker->current, false);
        // Buys the last pick, even if its highlight happened to be off at the end. An interrupted
        // flicker buys nothing.
        if (complete) UnlockDirect(items[flicker->current]);
    });
}

// Both unlocking paths end here. The element and button are refreshed even if the purchase fails;
// the score, effects and events follow only a successful one.
void MarketPage::UnlockDirect(UIItem& element) {
    const ItemSet::ItemPath item = GetItemPath(element.tag);
    const bool bought = Menu().BuyItem(*item.set, item.id, Info().buyQuantity, true, Info().unlockCost);
    RefreshState(element);
    UpdateButtonState();
    if (!bought) return;

    if (Menu().totalScore) Menu().totalScore->UpdateScores();
    for (ReusableReference* effect : {&_group->unlockEffect, &unlockEffect, &unlockSoundEffect})
        effect->SpawnItem(kZero, &element.GetTransform());
    _group->SendItemEvent(_group->event_itemUnlocked, item);
    if (!Info().isEventPage) Menu().GameContext().FireAnalyticsEvent(Info().event_itemUnlocked);
}

void MarketPage::UnlockWithAdsButtonClicked(UIItem& element, int) {
    const ItemSet::ItemPath item = GetItemPath(element.tag);
    const int watched = AdCounts().GetAdCount(item);
    // An item with all its ads watched plays no more.
    if (watched >= Info().partialUnlockAdCost) return;

    AdapterOf(element).SetState(ButtonState::Loading);
    Menu().ClaimReward(
        item.GetItem().name, watched, AdEventName(), [this, element = Ref(element), item](ClaimResult result) {
            if (!element) return;  // The page went with it.
            if (result == ClaimResult::Claimed) {
                AdCounts().SetAdCount(item, 1);
                if (AdCounts().GetAdCount(item) >= Info().partialUnlockAdCost) UnlockDirect(*element);
            }
            // Runs after every result, so the button is set up again from the stored count after a
            // cancelled ad too.
            AdapterOf(*element).Configure(Menu().Flow(), AdCounts().GetAdCount(item), Info().partialUnlockAdCost);
        });
}

void MarketPage::EquipButtonClicked(UIItem& element, int) {
    const int state = element.CurrentState();
    const ItemSet::ItemPath item = GetItemPath(element.tag);
    // Locked elements, in state 0 or 3, go no further, and neither do stackable items.
    if (item.Stackable() || (state % kStateCount != c_itemStateOwned && state != c_itemStateEquipped)) return;
    Menu().EquipItem(*item.set, item.id);
    // Must follow EquipItem, as it compares the item with the one now equipped in the save data.
    // It also resets the element equipped before.
    RefreshState(element);
    _group->SendItemEvent(_group->event_itemEquipped, item);
}

}  // namespace Varkel::Kolvark
