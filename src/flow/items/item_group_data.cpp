#include "flow/items/item_group_data.h"

#include "core/containers/array.h"
#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using ItemPath = ItemSet::ItemPath;

constexpr uint32_t kHashMask = 0x3B849A3B;

int PositionOf(const std::vector<int>& ranks, int rank) {
    const auto found = std::ranges::find(ranks, rank);
    return found == ranks.end() ? -1 : static_cast<int>(found - ranks.begin());
}

void AddOnce(std::vector<ItemPath>& items, const ItemPath& path) {
    if (std::ranges::find(items, path) == items.end()) items.push_back(path);
}

std::vector<ItemPath> MatchesOf(const ItemGroupData::Rule& rule) {
    std::vector<ItemPath> matches;
    for (const auto [id, item] : rule.set->items.AllPairs()) {
        if (rule.label < 0 || item.GetValueSafe(rule.label) == rule.value) matches.push_back({rule.set, id});
    }
    return matches;
}

}  // namespace

VARKEL_FIELDS(ItemGroupData, _sets);
VARKEL_FIELDS(ItemGroupData::Rule, set, label, value);
VARKEL_FIELDS(ItemGroupData::RuleSet, name, selectMode, rules);

int ItemGroupData::Random(int range, int input) {
    const uint32_t hash = static_cast<uint32_t>(input) ^ kHashMask;
    return static_cast<int>(range == 0 ? hash : hash % static_cast<uint32_t>(range));
}

ItemSet* ItemGroupData::TryGetItemSet(std::string_view name) const {
    for (const RuleSet& ruleSet : _sets) {
        for (const Rule& rule : ruleSet.rules) {
            if (rule.set && rule.set->Name() == name) return rule.set.Get();
        }
    }
    return nullptr;
}

ItemGroupData::RandomSelector ItemGroupData::NewRandomSelector(AGameContext& context, int startIndex) {
    return {context, *this, startIndex};
}

bool ItemGroupData::Rule::UpdateAvailableItems(AGameContext& context, std::vector<ItemPath>& items) const {
    if (!set) return false;
    const ItemSetData* owned = set->stackable ? nullptr : &context.GameProgressValue().GetItemSet(*set);
    for (const ItemPath& path : MatchesOf(*this)) {
        if (!owned || !owned->HasItem(path.id)) AddOnce(items, path);
    }
    return true;
}

bool ItemGroupData::Rule::GetAllItemsDirect(std::vector<ItemPath>& items, Duplicates duplicates) const {
    if (!set) return false;
    for (const ItemPath& path : MatchesOf(*this))
        duplicates == Duplicates::Keep ? items.push_back(path) : AddOnce(items, path);
    return true;
}

bool ItemGroupData::RuleSet::UpdateAvailableItems(AGameContext& context, std::vector<ItemPath>& items) const {
    return !rules.empty() &&
           std::ranges::all_of(rules, [&](const Rule& rule) { return rule.UpdateAvailableItems(context, items); });
}

bool ItemGroupData::RuleSet::GetAllItems(std::vector<ItemPath>& items, Duplicates duplicates) const {
    return !rules.empty() &&
           std::ranges::all_of(rules, [&](const Rule& rule) { return rule.GetAllItemsDirect(items, duplicates); });
}

int ItemGroupData::Order::FindItemToDisplay(int displayCount) const {
    const int rankCount = order.empty() ? 1 : std::max(std::ranges::max(order), 0) + 1;
    if (!randomAfterAllRequested) displayCount %= rankCount;
    if (const int position = PositionOf(order, displayCount); position >= 0) return position;
    const int count = static_cast<int>(order.size());
    return randomAfterAllRequested ? Varkel::Random().Range(0, count) : Random(count, displayCount);
}

void ItemGroupData::PathList::RemoveAt(int index) {
    CheckIndex(index, Count());
    paths.erase(paths.begin() + index);
}

ItemGroupData::RandomSelector::RandomSelector(AGameContext& context, const ItemGroupData& group, int startIndex)
    : _paths(group._sets.size()),
      _selector(group),
      _setIndex(startIndex >= 0 ? startIndex - 1 : Varkel::Random().Range(0, static_cast<int>(_paths.size()))) {
    for (size_t i = 0; i < _paths.size(); ++i) group._sets[i].UpdateAvailableItems(context, _paths[i].paths);
}

int ItemGroupData::RandomSelector::AvailableCount() const {
    int count = 0;
    for (const PathList& list : _paths) count += list.Count();
    return count;
}

int ItemGroupData::RandomSelector::NextListWithItems() {
    for (size_t tried = 0; tried < _paths.size(); ++tried) {
        if (++_setIndex >= std::ssize(_paths)) _setIndex = 0;
        if (_paths[_setIndex].Count() > _paths[_setIndex].selectedCount) return _setIndex;
    }
    throw InvalidOperationError("Not enough element left.");
}

ItemPath ItemGroupData::RandomSelector::Select(int displayCount) {
    const int index = NextListWithItems();
    PathList& list = _paths[index];
    const bool atRandom = _selector->_sets[index].selectMode == SelectMode::Random;

    if (displayCount >= 0 && !list.order.order.empty()) {
        const int taken = list.selectedCount++;
        if (atRandom) return list[list.order.FindItemToDisplay(displayCount + taken)];
        std::vector<int> ranks = list.order.order;
        std::ranges::sort(ranks);
        return list[PositionOf(list.order.order, ranks[taken % ranks.size()])];
    }

    const int position = atRandom ? Varkel::Random().Range(0, list.Count()) : 0;
    const ItemPath path = list[position];
    if (atRandom) list[position] = list.paths.back();
    list.RemoveAt(atRandom ? list.Count() - 1 : 0);
    return path;
}

}  // namespace Varkel
