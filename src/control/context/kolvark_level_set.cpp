/*
 * Builds a copy of a level set that plays chosen levels in a given order. `PickLevels` turns the
 * order text into level references, `Reordered` clones the set and refills its map, and `TableFor`
 * rebuilds the station table to match. The picking comes first, so an order that it rejects throws
 * before anything is cloned. The table comes last, because it walks the levels of the finished
 * copy.
 */
#include "control/context/kolvark_level_set.h"

#include "fatalities/progress/fatality_level_data.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// The levels that `order` picks from `set`, each with its place in the order as its linear id.
std::vector<LevelAssetReference> PickLevels(const LevelSet& set, std::string_view order) {
    std::vector<std::string> authored;
    for (const LevelSet::Map::Pair& pair : set.GetAllLevels()) authored.push_back(pair.value.Key());

    std::vector<LevelAssetReference> picked;
    const std::vector<std::string> numbers = Split(order, ',', SplitOptions::RemoveEmptyEntries);
    for (int place = 0; place < std::ssize(numbers); ++place) {
        const int number = ParseInt(numbers[place]);
        if (number < 1) throw ArgumentOutOfRangeError("Levels are numbered from 1.");
        // The id is the place in the text, not in the result. With five levels, "3,9,1" gives
        // level 3 the id 0 and level 1 the id 2, and the 9 leaves id 1 unused. A number listed
        // twice gets two ids, so both entries stay.
        if (number <= std::ssize(authored)) picked.emplace_back(authored[number - 1]).LinearId = place;
    }
    if (picked.empty()) throw ArgumentError("It names no level.");
    return picked;
}

/// A copy of `source` with one record for each level of `set`, in its order.
FatalityLevelData& TableFor(LevelSet& set, const FatalityLevelData& source) {
    FatalityLevelData& table = Clone(source);
    set.Own(table);
    table.levelSet = set;
    table.data.clear();
    const FatalityLevelData::GuidSearch search(source);
    // The search runs over `source`, because the copy's own records have just been cleared.
    for (const LevelSet::Map::Pair& pair : set.GetAllLevels()) table.data.push_back(search.Find(pair.value.Key()));
    table.fatalityLevelProgress = FatalityLevelData::FatalityLevelProgress(table);
    return table;
}

}  // namespace

VARKEL_FIELDS(KolvarkLevelSet, fatalityLevelData);

KolvarkLevelSet& KolvarkLevelSet::Reordered(Object& owner, std::string_view order, bool shuffleBySeed) const {
    const std::vector<LevelAssetReference> levels = PickLevels(*this, order);
    KolvarkLevelSet& copy = Clone(*this);
    owner.Own(copy);

    Map& map = copy.Levels();
    map.Clear();
    // The map needs an entry for each depth: the group 0, then for each level a node and the asset
    // below it. Id 2 adds (0, 2) and (0, 2, 0).
    map.Add(ID::New(0).Value(), {});
    for (const LevelAssetReference& level : levels) {
        map.Add(ID::New(0, level.LinearId).Value(), {});
        map.Add(ID::New(0, level.LinearId, 0).Value(), level);
    }
    // The switch is set before `Initialize`, so that it already holds when the configuration is
    // set up.
    copy.randomConfiguration.seedBasedShufflerEnabled = shuffleBySeed;
    copy.randomConfiguration.Initialize(true);
    if (fatalityLevelData) copy.fatalityLevelData = TableFor(copy, *fatalityLevelData);
    return copy;
}

}  // namespace Varkel::Kolvark
