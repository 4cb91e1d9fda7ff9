/*
 * Pairs each island number with its index and runs Bullet's quicksort on the numbers alone, so
 * that the indices come out in the order the items would.
 */
#include "platform/physics3d/bullet/island_sort.h"

#include <algorithm>

namespace Varkel::Bullet {

std::span<const int> IslandSort::Order(std::span<const int> islands) {
    // The span returned views `_order`, which the next call may overwrite.
    if (std::ranges::equal(islands, _islands)) return _order;
    _islands.assign(islands.begin(), islands.end());
    const int count = int(islands.size());
    _sorted.resize(count);
    for (int i = 0; i < count; ++i) _sorted[i] = {islands[size_t(i)], i};
    _sorted.quickSort([](const Keyed& a, const Keyed& b) { return a.island < b.island; });
    _order.resize(size_t(count));
    for (int i = 0; i < count; ++i) _order[size_t(i)] = _sorted[i].index;
    return _order;
}

}  // namespace Varkel::Bullet
