/*
 * Helpers for looking up and giving items and for reading remote number lists. They keep no state
 * of their own.
 */
#include "meta/items/item_lists.h"

#include <algorithm>
#include <cmath>

#include "flow/items/item_group_data.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

using ItemPath = ItemSet::ItemPath;

std::vector<ItemPath> AllItemsOf(const ItemGroupData& group, int setIndex) {
    std::vector<ItemPath> items;
    group.Groups().at(setIndex).GetAllItems(items);
    return items;
}

ItemPath FindItem(std::span<const ItemPath> items, std::string_view name) {
    const auto found =
        std::ranges::find_if(items, [name](const ItemPath& path) { return path.GetItem().name == name; });
    return found == items.end() ? ItemPath() : *found;
}

void GiveItem(AGameProgress& progress, const ItemPath& item, int quantity) {
    // A stackable item is only added to, never equipped here. For any other, `quantity` has no
    // effect, and the item becomes owned before it is equipped.
    if (item.Stackable()) {
        progress.GetQuantityItemSet(*item.set).AddItem(item.id, quantity);
        return;
    }
    ItemSetData& owned = progress.GetItemSet(*item.set);
    owned.AddItem(item.id);
    owned.SetEquippedItem(item.id);
}

std::vector<float> ReadRemoteNumbers(std::string_view key) {
    if (key.empty()) return {};
    // Line breaks become commas, so a Windows line end leaves an empty entry, which the split
    // drops: 1 and 2 on separate lines give just those two numbers.
    const std::string list = Replace(Replace(Grindle::GetRemoteString(key, ""), "\r", ","), "\n", ",");
    std::vector<float> numbers;
    for (const std::string& entry : Split(list, ',', SplitOptions::RemoveEmptyEntries)) {
        const std::optional<float> number = TryParseFloat(entry);
        // Infinity and NaN are refused even if they parse. One bad entry discards the whole list,
        // as dropping it alone would shift the numbers after it to other positions.
        if (!number || !std::isfinite(*number)) {
            Log::Error("The remote list \"{}\" is ignored: \"{}\" is not a number.", key, entry);
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace Varkel::Kolvark
