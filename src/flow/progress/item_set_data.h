#pragma once

#include <vector>

#include "platform/reflect/reflected.h"

namespace Varkel {

/// Which items of a plain item set the player owns and has equipped. Known as `AGameProgress::ItemSetData`.
class ItemSetData {
    VARKEL_RECORD(ItemSetData);

    ItemSetData() = default;
    /// Equips `defaultItem`, and owns it unless it is negative.
    explicit ItemSetData(int defaultItem);

    /// False when the item was owned already.
    bool AddItem(int itemId);
    bool RemoveItem(int itemId);
    bool HasItem(int itemId) const;
    /// In the order they were gained.
    const std::vector<int>& OwnedItems() const { return _ownedItems; }

    /// -1 for none.
    int EquippedItem() const { return _equippedItem; }
    void SetEquippedItem(int itemId) { _equippedItem = itemId; }

private:
    std::vector<int> _ownedItems;
    int _equippedItem = -1;
};

}  // namespace Varkel
