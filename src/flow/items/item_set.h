#pragma once

#include <string>
#include <vector>

#include "core/containers/auto_indexed_map.h"
#include "platform/assets/assets.h"

namespace Varkel {

class AGameContext;
class Sprite;

/// A catalogue of numbered things to own. The saved progress knows a set by the asset's name and an item by its id, so
/// neither may change once the game has shipped.
class ItemSet : public Asset {
    VARKEL_TYPE(ItemSet, Asset);

    struct Item {
        VARKEL_RECORD(Item);

        /// Also used in analytics and remote lists.
        std::string name;
        Ref<Sprite> sprite;
        int cost = 0;
        float costIncreaseForLevel = 0;
        /// The cost is multiplied by this once for each level; 0 for no such growth.
        float geometricCostIncreaseForLevel = 0;
        /// Templates, materials or whatever else the item stands for.
        std::vector<Ref<Object>> contents;
        /// One for each of the set's `valueLabels`.
        std::vector<float> values;
        /// Above 0: owned from the start or, in a stackable set, the starting quantity.
        int defaultLevel = 0;
        float costMax = kInfinity;

        int GetCost(int currentLevel) const;
        float GetValueSafe(int index, float defaultValue = 0) const;

        /// The content at `index` if it is a `T`, or a template with a `T` on its root; else null.
        template <class T>
        T* TryGetContent(int index) const {
            return static_cast<size_t>(index) < contents.size() && contents[index] ? Assets::As<T>(*contents[index])
                                                                                   : nullptr;
        }

        std::string ToString() const;
    };

    /// One item of one set. Sets are told apart by name, so a path into a clone equals the same path into the original.
    struct ItemPath {
        VARKEL_RECORD(ItemPath);

        Ref<ItemSet> set;
        int id = 0;

        /// Throws when the set has no such item.
        const Item& GetItem() const { return set->items[id]; }
        bool Stackable() const { return set->stackable; }
        /// The same on every machine.
        int GetHashCode() const;

        bool operator==(const ItemPath& other) const;
    };

    /// An arbitrary but lasting order, for sorting.
    struct ItemPathComparer {
        bool operator()(const ItemPath& a, const ItemPath& b) const { return a.GetHashCode() < b.GetHashCode(); }
    };

    using Map = AutoIndexedMap<Item>;

    /// Owned and equipped by a new player; -1 for none.
    int defaultItem = -1;
    /// By id.
    Map items;
    std::vector<std::string> valueLabels;
    /// Items are held in quantities, rather than owned and equipped.
    bool stackable = false;
    /// Free for the set's users.
    std::string tag;

    /// Null when the catalogue has no item of the equipped id, which is put in `index`.
    const Item* GetEquippedItem(AGameContext& context, int& index) const;
    const Item* GetEquippedItem(AGameContext& context) const;

    /// The name and the type, for messages.
    std::string ToString() const;
};

}  // namespace Varkel

template <>
struct std::hash<Varkel::ItemSet::ItemPath> {
    size_t operator()(const Varkel::ItemSet::ItemPath& path) const { return static_cast<uint32_t>(path.GetHashCode()); }
};
