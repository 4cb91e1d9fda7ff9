#pragma once

#include <optional>
#include <string>
#include <vector>

#include "flow/items/item_group_data.h"

namespace Varkel::Kolvark {

/// An item group that offers its items in an order given by remote lists of names.
class ItemSelectorWithRemoteOrder : public ItemGroupData {
    VARKEL_TYPE(ItemSelectorWithRemoteOrder, ItemGroupData);

    /// The order of one rule set.
    struct OrderConfig {
        VARKEL_RECORD(OrderConfig);

        std::string remoteKey;
        bool randomAfterAllRequested = false;
        int setIndex = 0;
        /// The remote names that could still be won when they were read.
        std::vector<std::string> Order;
    };

    /// Walks a list of items for the first that the player does not own.
    class OrderedSelector {
        VARKEL_RECORD(OrderedSelector);

        /// Empty for no remote list.
        std::string remote_itemOrder;
        /// Item names, separated by commas.
        std::string itemOrder;
        int setIndex = 0;

        /// Builds the list, the first time.
        void Init(const ItemGroupData& data, AGameContext& context);
        /// Looks from position `displayCount` on, round the end, and leaves that at the item found. The path has no
        /// set when the player owns them all.
        ItemPath Select(AGameContext& context, const ItemGroupData& data, int& displayCount);
        /// Whether the player owns that id in the set of any of the rules.
        bool HasItem(int id) const;

    private:
        std::optional<std::vector<ItemPath>> _orderedItems;
        Ref<AGameContext> _context;
        Ref<const ItemGroupData> _data;
    };

    OrderedSelector orderedSelector;
    std::vector<OrderConfig> configs;

    /// Reads the remote orders, until there has been one; false while there has not.
    bool EnsureConfig(AGameContext& context);
    RandomSelector NewRandomSelector(AGameContext& context, int startIndex = -1) override;

private:
    bool _initialized = false;
};

}  // namespace Varkel::Kolvark
