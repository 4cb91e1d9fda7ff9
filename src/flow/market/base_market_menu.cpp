/*
 * Carries out purchases and equipping against the player's progress, reached through the flow's
 * context. BuyItem makes its refusals before the first change, then charges the score, hands over
 * the item, saves and raises its events. EquipItem follows the same order of change, save and
 * event, so listeners find the new state already in place.
 */
#include "flow/market/base_market_menu.h"

#include "flow/context/a_game_context.h"
#include "flow/items/item_set.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BaseMarketMenu, backButton);

void BaseMarketMenu::OnCreate() {
    BaseMenu::OnCreate();
    Wire(backButton, this, &BaseMarketMenu::ExecuteBack);
}

AGameContext& BaseMarketMenu::GameContext() const {
    return Flow().Context();
}

AGameProgress& BaseMarketMenu::GetSaveData() const {
    return GameContext().GameProgressValue();
}

void BaseMarketMenu::SaveValues() const {
    GameContext().SaveProgress();
}

void BaseMarketMenu::ExecuteBack() {
    CallIfSet(backButtonAction, *this);
}

bool BaseMarketMenu::BuyItem(ItemSet& set, int id, int quantity, bool equip, float costOverride, int rank) {
    if (quantity <= 0) throw ArgumentError("Invalid quantity given.");
    AGameProgress& progress = GetSaveData();
    const ItemSet::Item& item = set.items[id];
    // The quantity is widened before multiplying: 50,000 items at 50,000 coins come to 2.5
    // billion, more than a 32-bit integer holds.
    const float cost = costOverride >= 0 ? costOverride : static_cast<float>(int64_t{quantity} * item.GetCost(rank));
    // The first test lets a free item through even if the total score is below zero.
    if (cost > 0 && cost > progress.TotalScore()) return false;
    if (!set.stackable && progress.GetItemSet(set).HasItem(id)) return false;

    // The batch lives until the method returns, so the handover, SaveValues and both events fall
    // within it.
    const AGameContext::SaveBatch purchase(GameContext());  // Whoever hears of the spending may save.
    progress.ChangeTotalScore(GameContext(), -cost, item.name + "Purchase");
    // A stackable item is not equipped even though `equip` defaults to true; EquipItem throws for
    // such a set.
    const bool equips = equip && !set.stackable;
    if (set.stackable) {
        progress.GetQuantityItemSet(set).AddItem(id, quantity);
    } else {
        progress.GetItemSet(set).AddItem(id);
    }
    if (equips) progress.GetItemSet(set).SetEquippedItem(id);

    SaveValues();
    // The bought event comes first, but the item is already equipped by then if it is going to be.
    onItemBought(set, id);
    if (equips) onItemEquipped(set, id);
    return true;
}

bool BaseMarketMenu::EquipItem(ItemSet& set, int id) {
    if (set.stackable)
        throw InvalidOperationError("Cannot equip an item from a stackable Varkel.DedadOrovadEvedo.ItemSet.");
    ItemSetData& entry = GetSaveData().GetItemSet(set);
    if (entry.EquippedItem() == id) return false;
    entry.SetEquippedItem(id);
    SaveValues();
    onItemEquipped(set, id);
    return true;
}

}  // namespace Varkel
