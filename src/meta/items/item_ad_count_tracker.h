#pragma once

#include <string>

#include "flow/items/item_set.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Counts the ads watched for each item of the plain item sets. A count is saved as the item's quantity in a stackable
/// twin of its set.
class ItemAdCountTracker : public Behaviour {
    VARKEL_TYPE(ItemAdCountTracker, Behaviour);

    /// That of its own object unless set.
    Ref<AGameContext> gameContext;

    /// The twin. Throws for a stackable set.
    ItemSet& Track(const ItemSet& set);
    int GetAdCount(const ItemSet::ItemPath& path);
    /// Adds `amount` to the count, up to the largest int, and saves.
    void SetAdCount(const ItemSet::ItemPath& path, int amount);

private:
    void OnCreate() override;

    OrderedMap<std::string, Ref<ItemSet>> _adQuantities;
};

}  // namespace Varkel::Kolvark
