/*
 * Keeps the owned ids in a list without duplicates, and the equipped id apart from it, unchecked.
 */
#include "flow/progress/item_set_data.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ItemSetData, _ownedItems, _equippedItem);

ItemSetData::ItemSetData(int defaultItem) : _equippedItem(defaultItem) {
    if (defaultItem >= 0) AddItem(defaultItem);
}

bool ItemSetData::AddItem(int itemId) {
    if (HasItem(itemId)) return false;
    _ownedItems.push_back(itemId);
    return true;
}

bool ItemSetData::RemoveItem(int itemId) {
    const auto found = std::ranges::find(_ownedItems, itemId);
    if (found == _ownedItems.end()) return false;
    // Erasing keeps the order of the rest. An equipped item stays equipped after its removal.
    _ownedItems.erase(found);
    return true;
}

bool ItemSetData::HasItem(int itemId) const {
    return std::ranges::find(_ownedItems, itemId) != _ownedItems.end();
}

}  // namespace Varkel
