/*
 * Keeps ad counts in the game's ordinary progress by treating each plain item set as if it were
 * stackable. Reading and adding both go through `Track`, which makes the twin on first use and
 * returns the same one afterwards.
 */
#include "meta/items/item_ad_count_tracker.h"

#include <algorithm>
#include <limits>

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ItemAdCountTracker, gameContext);

void ItemAdCountTracker::OnCreate() {
    if (!gameContext) gameContext = GetComponent<AGameContext>();
}

ItemSet& ItemAdCountTracker::Track(const ItemSet& set) {
    if (set.stackable) throw InvalidOperationError("Stackable item sets cannot be tracked by " + GetType().name + ".");
    // Twins are found by set name, so two sets of the same name share one.
    Ref<ItemSet>& twin = _adQuantities[set.Name()];
    if (!twin) {
        // The flag is changed on a copy, so the original set stays plain.
        twin = Clone(set);
        twin->stackable = true;
        Own(*twin);
    }
    return *twin;
}

int ItemAdCountTracker::GetAdCount(const ItemSet::ItemPath& path) {
    return gameContext->GameProgressValue().GetQuantityItemSet(Track(*path.set))[path.id];
}

void ItemAdCountTracker::SetAdCount(const ItemSet::ItemPath& path, int amount) {
    QuantityItemSetData& counts = gameContext->GameProgressValue().GetQuantityItemSet(Track(*path.set));
    // Summed in 64 bits, because adding the largest int to a count of 2 would overflow an int
    // before the limit applies.
    const int64_t sum = int64_t{counts[path.id]} + amount;
    counts.Set(path.id, static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
    gameContext->SaveProgress();
}

}  // namespace Varkel::Kolvark
