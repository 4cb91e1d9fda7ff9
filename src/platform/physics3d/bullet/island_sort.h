#pragma once

#include <LinearMath/btAlignedObjectArray.h>

#include <span>
#include <vector>

namespace Varkel::Bullet {

/// Bullet's sort of a list by island number, which is not stable, as the order in which it leaves the list.
///
/// Bullet sorts bodies, contacts and joints by island, and the solver's result depends on the order in which each
/// island's come. Where that sort compares the items' islands, this compares their numbers; and since what the sort
/// does follows from its comparisons alone, the same numbers in the same order are left in the same order as last
/// time, which most passes of a step find.
class IslandSort {
public:
    /// The index in `islands` of each item, in the sorted order.
    std::span<const int> Order(std::span<const int> islands);

    /// Puts `items`, whose islands are `islands`, into `sortedItems` in the sorted order, and their islands into
    /// `sortedIslands`.
    template <class T>
    void Sort(std::span<T* const> items, std::span<const int> islands, std::vector<T*>& sortedItems,
              std::vector<int>& sortedIslands) {
        const std::span<const int> order = Order(islands);
        sortedItems.resize(order.size());
        sortedIslands.resize(order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            sortedItems[i] = items[size_t(order[i])];
            sortedIslands[i] = islands[size_t(order[i])];
        }
    }

private:
    struct Keyed {
        int island;
        int index;
    };

    std::vector<int> _islands;
    btAlignedObjectArray<Keyed> _sorted;
    std::vector<int> _order;
};

}  // namespace Varkel::Bullet
