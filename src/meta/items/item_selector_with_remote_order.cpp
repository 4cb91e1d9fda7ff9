/*
 * Puts a group's items in an order named by remote lists, in two separate ways. For random picks,
 * NewRandomSelector lets EnsureConfig fill the configs' Order lists and turns those names into
 * ranks on the base selector's paths. OrderedSelector works alone: Init builds its list once, and
 * Select walks it from a position the caller keeps. Both match items by name and drop a name that
 * no item has.
 */
#include "meta/items/item_selector_with_remote_order.h"

#include <algorithm>

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "meta/items/item_lists.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ItemSelectorWithRemoteOrder, orderedSelector, configs);
VARKEL_FIELDS(ItemSelectorWithRemoteOrder::OrderConfig, remoteKey, randomAfterAllRequested, setIndex);
VARKEL_FIELDS(ItemSelectorWithRemoteOrder::OrderedSelector, remote_itemOrder, itemOrder, setIndex);

bool ItemSelectorWithRemoteOrder::EnsureConfig(AGameContext& context) {
    if (_initialized) return true;
    for (OrderConfig& config : configs) {
        const std::string names = Grindle::GetRemoteString(config.remoteKey, "");
        // One list that is not empty settles it for all configs: the remote is not asked again,
        // and a config whose list was empty keeps an empty Order. While all are empty, the next
        // call reads them again.
        if (!names.empty()) _initialized = true;
        std::vector<ItemPath> available;
        Groups().at(config.setIndex).UpdateAvailableItems(context, available);
        config.Order = Split(names, ',', SplitOptions::RemoveEmptyEntries);
        std::erase_if(config.Order, [&](const std::string& name) { return !FindItem(available, name).set; });
    }
    return _initialized;
}

ItemGroupData::RandomSelector ItemSelectorWithRemoteOrder::NewRandomSelector(AGameContext& context, int startIndex) {
    EnsureConfig(context);
    RandomSelector selector = ItemGroupData::NewRandomSelector(context, startIndex);
    for (const OrderConfig& config : configs) {
        PathList& list = selector.Paths().at(config.setIndex);
        list.order = {.randomAfterAllRequested = config.randomAfterAllRequested};
        // Listed paths rank by their place in Order, the others follow in their own sequence. With
        // Order {B, A} and paths A, C, B, D the ranks are 1, 2, 0, 3.
        int nextUnlisted = static_cast<int>(config.Order.size());
        for (const ItemPath& path : list.paths) {
            const auto listed = std::ranges::find(config.Order, path.GetItem().name);
            list.order.order.push_back(listed == config.Order.end() ? nextUnlisted++
                                                                    : static_cast<int>(listed - config.Order.begin()));
        }
    }
    return selector;
}

void ItemSelectorWithRemoteOrder::OrderedSelector::Init(const ItemGroupData& data, AGameContext& context) {
    // An empty list counts as built too. The context and data of the first call stay, and HasItem
    // reads both, so it needs this to have run.
    if (_orderedItems) return;
    _context = context;
    _data = data;
    if (!remote_itemOrder.empty()) itemOrder = Grindle::GetRemoteString(remote_itemOrder, itemOrder);

    const std::vector<ItemPath> items = AllItemsOf(data, setIndex);
    _orderedItems.emplace();
    for (const std::string& name : Split(itemOrder, ',')) {
        if (const ItemPath path = FindItem(items, name); path.set) _orderedItems->push_back(path);
    }
}

ItemSet::ItemPath ItemSelectorWithRemoteOrder::OrderedSelector::Select(AGameContext& context, const ItemGroupData& data,
                                                                       int& displayCount) {
    Init(data, context);
    const int count = static_cast<int>(_orderedItems->size());
    // Must come before the % below, which cannot take a count of 0.
    if (count == 0) return {};
    // With 3 items and a displayCount of 7 the walk starts at 1; if that item is owned it goes on
    // to 2, then 0.
    displayCount %= count;
    for (int tries = 0; tries <= count; ++tries) {
        const ItemPath& path = _orderedItems->at(displayCount);
        if (!HasItem(path.id)) return path;
        displayCount = (displayCount + 1) % count;
    }
    return {};
}

bool ItemSelectorWithRemoteOrder::OrderedSelector::HasItem(int id) const {
    return std::ranges::any_of(_data->Groups().at(setIndex).rules, [&](const Rule& rule) {
        return _context->GameProgressValue().GetItemSet(*rule.set).HasItem(id);
    });
}

}  // namespace Varkel::Kolvark
