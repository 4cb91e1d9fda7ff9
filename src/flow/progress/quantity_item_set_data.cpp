/*
 * Holds quantities as a list of pairs, which the other methods search through `IndexOf`. A pair
 * stays in the list when its quantity falls to 0, which is how `HasOrHad` tells a spent item from
 * one that was never added.
 */
#include "flow/progress/quantity_item_set_data.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(QuantityItemSetData, _itemQuantities);
VARKEL_FIELDS(QuantityItemSetData::Pair, key, quantity);

int QuantityItemSetData::IndexOf(int itemId, int& quantity) const {
    const auto found = std::ranges::find(_itemQuantities, itemId, &Pair::key);
    quantity = found == _itemQuantities.end() ? 0 : found->quantity;
    return found == _itemQuantities.end() ? -1 : static_cast<int>(found - _itemQuantities.begin());
}

bool QuantityItemSetData::HasOrHad(int itemId) const {
    int quantity;
    return IndexOf(itemId, quantity) >= 0;
}

int QuantityItemSetData::operator[](int itemId) const {
    int quantity;
    IndexOf(itemId, quantity);
    return quantity;
}

void QuantityItemSetData::Set(int itemId, int quantity) {
    int held;
    const int index = IndexOf(itemId, held);
    if (index >= 0) {
        _itemQuantities[index].quantity = quantity;
    } else {
        _itemQuantities.push_back({itemId, quantity});
    }
}

int QuantityItemSetData::AddItem(int itemId, int quantity) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so adding 1 to 2147483647 leaves 2147483647
    // instead of overflowing.
    const int total = static_cast<int>(Clamp(int64_t{(*this)[itemId]} + quantity, Limits::min(), Limits::max()));
    Set(itemId, total);
    return total;
}

bool QuantityItemSetData::TryConsume(int itemId, int quantity, int& left) {
    const int index = IndexOf(itemId, left);
    // `left` already has the held amount, so a refusal needs no further work. With 5 held, taking
    // 3 leaves 2, while taking 7 is refused with `left` at 5.
    if (left < quantity) return false;
    if (index >= 0) left = _itemQuantities[index].quantity -= quantity;
    return true;
}

bool QuantityItemSetData::TryConsume(int itemId, int quantity) {
    int left;
    return TryConsume(itemId, quantity, left);
}

}  // namespace Varkel
