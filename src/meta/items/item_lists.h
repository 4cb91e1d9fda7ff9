#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "flow/items/item_set.h"

namespace Varkel {
class AGameProgress;
class ItemGroupData;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Every item of one of a group's rule sets, owned or not.
std::vector<ItemSet::ItemPath> AllItemsOf(const ItemGroupData& group, int setIndex);
/// The first item of that name, or a path without a set.
ItemSet::ItemPath FindItem(std::span<const ItemSet::ItemPath> items, std::string_view name);
/// Adds `quantity` of a stackable item; any other becomes owned and equipped. The caller saves.
void GiveItem(AGameProgress& progress, const ItemSet::ItemPath& item, int quantity = 1);

/// The numbers of a remote list, separated by commas or line breaks. Empty without one and, after logging an error,
/// for a list with anything else in it.
std::vector<float> ReadRemoteNumbers(std::string_view key);

}  // namespace Varkel::Kolvark
