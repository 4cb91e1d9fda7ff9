#pragma once

#include <ranges>
#include <vector>

#include "platform/reflect/reflected.h"

namespace Varkel {

/// How many of each item of a stackable set the player holds. Known as `AGameProgress::QuantityItemSetData`.
class QuantityItemSetData {
    VARKEL_RECORD(QuantityItemSetData);

    struct Pair {
        VARKEL_RECORD(Pair);

        /// The item's id.
        int key = 0;
        int quantity = 0;
    };

    /// The position of the item's pair, or -1 with quantity 0.
    int IndexOf(int itemId, int& quantity) const;
    /// Whether the item was ever held, even if none is left.
    bool HasOrHad(int itemId) const;

    int operator[](int itemId) const;
    void Set(int itemId, int quantity);
    /// Returns the new quantity.
    int AddItem(int itemId, int quantity);

    /// Takes all of `quantity` or nothing. `left` is what is held afterwards.
    bool TryConsume(int itemId, int quantity, int& left);
    bool TryConsume(int itemId, int quantity);

    /// The pairs of which at least one is held, in the order they were first added.
    auto GetQuantityEnumerator() const {
        return _itemQuantities | std::views::filter([](const Pair& pair) { return pair.quantity > 0; });
    }

private:
    std::vector<Pair> _itemQuantities;
};

}  // namespace Varkel
