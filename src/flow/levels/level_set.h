#pragma once

#include <cstdint>
#include <ranges>
#include <vector>

#include "core/containers/exposed_sorted_list.h"
#include "flow/levels/a_level_set.h"
#include "level/serialization/binary_object_data.h"

namespace Varkel {

/// A catalogue ordered by id, optionally followed by endless "random" levels that replay the authored ones in a
/// seeded order. Random ids are never entries; they are resolved when asked for.
class LevelSet : public ALevelSet {
    VARKEL_TYPE(LevelSet, ALevelSet);

    /// Keyed by packed id.
    using Map = ExposedSortedList<LevelAssetReference>;

    struct LevelReference {
        ID id;
        LevelAssetReference level;
    };

    class RandomConfiguration {
        VARKEL_RECORD(RandomConfiguration);

        bool enabled = false;
        bool seedBasedShufflerEnabled = false;
        /// Plays whole groups of the pool in a row, where otherwise each level picks its own group.
        bool groupBasedRandomnessEnabled = false;
        int subLevelPerLevel = 1;
        /// Entries in each group of the pool.
        int levelGroupCount = 1;
        std::vector<uint32_t> seeds;
        /// The first id that may enter the pool.
        int ignoreUntilWorld = 0;
        int ignoreUntilLevel = 0;
        int ignoreUntilSubLevel = 0;
        /// Random levels follow the last level of this world.
        int startWorld = 0;

        /// `deep` also forgets the pool, which is due after the set's map has changed.
        void Initialize(bool deep);
        void EnsureLevels(const LevelSet& set) const;
        uint32_t Hash(int input) const;

        /// The position in the pool of the level that a random id replays.
        int GetIndex(const LevelSet& set, ID id) const;
        int GetIndexGroupMode(const LevelSet& set, ID id) const;
        const LevelAssetReference& GetLevel(const LevelSet& set, ID id) const;
        ID GetOriginalID(const LevelSet& set, ID id) const;

    private:
        void FillPool(const LevelSet& set, ID first) const;

        mutable std::vector<LevelReference> _levels;
    };

    /// The map in the tagged format. Content writes a list of worlds, each a list of levels, each a path, a list of
    /// its sub-levels' paths, or null for a gap.
    struct StoredMap : BinaryObjectData {
        VARKEL_RECORD(StoredMap, BinaryObjectData);

        void ReadContent(const Json& json, ContentReader& reader);
    };

    RandomConfiguration randomConfiguration;

    /// Whoever rebuilds the map also sets its linear ids and initialises the random configuration deeply.
    Map& Levels() { return _levels; }
    const Map& Levels() const { return _levels; }
    /// The pairs that are not placeholders.
    auto GetAllLevels() const {
        return std::ranges::subrange(_levels.begin(), _levels.end()) |
               std::views::filter([](const Map::Pair& pair) { return pair.value.RuntimeKeyIsValid(); });
    }

    /// One more than the last level's linear id; -1 without levels.
    int LevelCount() const;
    /// These throw when no entry lies in the worlds up to `startWorld`.
    int LastLevelIndexBeforeRandom() const;
    int LevelCountBeforeRandom() const;
    ID FirstRandomID() const;
    bool IsRandomID(ID id) const;
    /// The authored level that a random id replays; any other id itself.
    ID ConvertToBaseId(ID id) const;

    int WorldCount() const override;
    int GetLevelCount(int world) const override;
    bool TryIncreaseLevel(ID& id) const override;
    bool TryDecreaseLevel(ID& id) const override;
    std::vector<ID> GetDependencies(ID target) const override;
    /// Beyond the last level, as in a save from a longer catalogue, this gives the last level.
    ID ToNearestLevelId(ID id) const override;
    bool TryGetLinearIndex(ID id, int& index) const override;
    const LevelAssetReference& operator[](ID id) const override;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

protected:
    void OnEnable() override;

private:
    ID KeyAt(int index) const { return ID::FromValue(_levels.array[index].key); }
    bool IsPlayable(int index) const { return _levels.array[index].value.RuntimeKeyIsValid(); }
    bool IsEndless(ID id) const { return randomConfiguration.enabled && IsRandomID(id); }
    int InsertionIndex(ID id) const;
    std::optional<ID> PlayableBefore(int index) const;
    ID PreviousRandomId(ID id) const;

    StoredMap _data;
    Map _levels;
};

}  // namespace Varkel
