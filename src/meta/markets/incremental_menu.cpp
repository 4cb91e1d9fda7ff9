/*
 * Sells upgrade levels for coins or an ad. UpdateItem works out each element's price and hands it
 * to the element, and OnItemClick acts on that shown price, with 0 meaning an ad. Both ways of
 * paying end in IncreaseIncremental, which raises the level, saves and redraws. The id of the last
 * upgrade bought with coins is kept in the saved progress and decides which one may be offered for
 * an ad.
 */
#include "meta/markets/incremental_menu.h"

#include "flow/items/item_set.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/menu_tools.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

// Ids start at 0, so this matches no upgrade.
constexpr int kNoUpgrade = -1;

}  // namespace

VARKEL_FIELDS(IncrementalMenu, incrementals, maxItemCount, items, save_lastBoughtIncremental, vibration,
              incrementalUpdateSoundEffect);

AGameProgress& IncrementalMenu::Data() const {
    return Flow().Context().GameProgressValue();
}

int IncrementalMenu::LevelOf(int id) const {
    return Data().GetQuantityItemSet(*incrementals)[id];
}

bool IncrementalMenu::IsAllUpgradesFull(const AGameContext& context) const {
    const QuantityItemSetData& levels = context.GameProgressValue().GetQuantityItemSet(*incrementals);
    for (int id = 0; id < incrementals->items.Count(); ++id) {
        if (levels[id] < maxItemCount) return false;
    }
    return true;
}

void IncrementalMenu::Prepare() {
    BaseMenu::Prepare();
    if (_session.IsNew(Flow().CurrentPlayer())) UpdateVisuals();
}

void IncrementalMenu::UpdateVisuals() {
    items.SetCount(incrementals->items.Count());
    // All are redrawn after a purchase, because the coins left and the last bought id affect the
    // other elements too.
    for (int id = 0; id < items.Count(); ++id) UpdateItem(id);
}

void IncrementalMenu::UpdateItem(int id) {
    const ItemSet::Item& upgrade = incrementals->items[id];
    const float money = Data().TotalScore();
    const auto cost = static_cast<float>(upgrade.GetCost(LevelOf(id)));
    // With 30 coins and a cost of 50, the upgrade bought last is passed on with price 0 and
    // becomes an ad offer; another one keeps its 50 and shows as too dear.
    const bool forAd = money < cost && id == Data().GetInt(save_lastBoughtIncremental, kNoUpgrade);

    IncrementalUIItem& element = items[id];
    element.Refresh(money, id, maxItemCount, LevelOf(id) + 1, forAd ? 0 : cost);
    element.tag = id;
    element.GetSceneObject().SetName(upgrade.name + (forAd ? "Ad" : ""));
    element.buttons.at(0).OnClick.Renew(this, &IncrementalMenu::OnItemClick);
}

void IncrementalMenu::OnItemClick(UIItem& item, int) {
    const int id = item.tag;
    const float price = items[id].CurrentCost;
    // The coins are compared again here, as they may have changed since the element was drawn.
    if (LevelOf(id) >= maxItemCount || price > Data().TotalScore()) return;

    PlayIfSet(vibration);
    const std::string name = incrementals->items[id].name;
    // The shown price alone picks the ad, so an upgrade needs a catalogue cost above 0 to be sold
    // for coins.
    if (price == 0) {
        return WatchAdLocked(*this, "rw_incremental_" + name, [this, id](AGameContext::ClaimResult result) {
            if (result != AGameContext::ClaimResult::Claimed) return;
            // Cleared before the redraw in IncreaseIncremental, so a level gained by an ad does
            // not bring another ad offer until something is bought with coins.
            Data().SetInt(save_lastBoughtIncremental, kNoUpgrade);
            IncreaseIncremental(id);
        });
    }
    AGameContext& context = Flow().Context();
    // Lives to the end of the method, so it spans the payment, the remembered id and the new
    // level.
    const AGameContext::SaveBatch purchase(context);
    Data().ChangeTotalScore(context, -price, name + "Upgrade");
    Data().SetInt(save_lastBoughtIncremental, id);
    context.FireAnalyticsEvent("incremental_" + name);
    IncreaseIncremental(id);
}

void IncrementalMenu::IncreaseIncremental(int id) {
    Data().GetQuantityItemSet(*incrementals).AddItem(id, 1);
    Flow().Context().SaveProgress();
    UpdateVisuals();
    RefreshHud(Flow());
    // Raised after the save and the redraw, so listeners find the new level in place.
    onIncrement(*incrementals, id);
    incrementalUpdateSoundEffect.SpawnItem(kZero, &GetTransform());
}

}  // namespace Varkel::Kolvark
