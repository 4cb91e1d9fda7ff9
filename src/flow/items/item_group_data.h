#pragma once

#include <string>
#include <vector>

#include "flow/items/item_set.h"

namespace Varkel {

/// Picks items across item sets by rules: for gifts, chests and offers.
class ItemGroupData : public Asset {
    VARKEL_TYPE(ItemGroupData, Asset);

    using ItemPath = ItemSet::ItemPath;

    enum class SelectMode { Random, FirstAvailable };
    /// What becomes of an item that several rules match.
    enum class Duplicates { Drop, Keep };

    /// The items of one set that have `value` in the value column `label`.
    struct Rule {
        VARKEL_RECORD(Rule);

        Ref<ItemSet> set;
        /// Negative for every item.
        int label = -1;
        float value = 0;

        /// These add the matches, the first only those that can still be won. False for a rule without a set.
        bool UpdateAvailableItems(AGameContext& context, std::vector<ItemPath>& items) const;
        bool GetAllItemsDirect(std::vector<ItemPath>& items, Duplicates duplicates) const;
    };

    struct RuleSet {
        VARKEL_RECORD(RuleSet);

        std::string name;
        SelectMode selectMode = SelectMode::Random;
        std::vector<Rule> rules;

        /// These run the rules in order and stop at one without a set. False then, and without rules.
        bool UpdateAvailableItems(AGameContext& context, std::vector<ItemPath>& items) const;
        bool GetAllItems(std::vector<ItemPath>& items, Duplicates duplicates = Duplicates::Drop) const;
    };

    /// The order in which a list's paths are displayed.
    struct Order {
        /// Past the last rank, picks at random rather than starting again.
        bool randomAfterAllRequested = false;
        /// The rank of each path, by position. Empty for no order.
        std::vector<int> order;

        /// A position in the list.
        int FindItemToDisplay(int displayCount) const;
    };

    /// What one rule set has to offer.
    struct PathList {
        Order order;
        std::vector<ItemPath> paths;
        /// How many were handed out without being removed.
        int selectedCount = 0;

        int Count() const { return static_cast<int>(paths.size()); }
        ItemPath& operator[](int index) { return paths.at(index); }
        void RemoveAt(int index);
    };

    /// Serves one request: hands out available items one by one, taking the rule sets in turn.
    class RandomSelector {
    public:
        /// A negative `startIndex` begins with any rule set.
        RandomSelector(AGameContext& context, const ItemGroupData& group, int startIndex);

        /// One for each rule set.
        std::vector<PathList>& Paths() { return _paths; }
        int AvailableCount() const;
        /// `displayCount` is the slot's place in the display order, or -1 to ignore that. Throws when nothing is left.
        ItemPath Select(int displayCount = -1);

    private:
        int NextListWithItems();

        std::vector<PathList> _paths;
        Ref<const ItemGroupData> _selector;
        int _setIndex = 0;
    };

    /// A position below `range` that depends on nothing but `input`.
    static int Random(int range, int input);

    const std::vector<RuleSet>& Groups() const { return _sets; }
    /// The set of that name among those that the rules use, or null.
    ItemSet* TryGetItemSet(std::string_view name) const;
    virtual RandomSelector NewRandomSelector(AGameContext& context, int startIndex = -1);

private:
    std::vector<RuleSet> _sets;
};

}  // namespace Varkel
