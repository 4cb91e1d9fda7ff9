/*
 * Keeps the authored levels in a list sorted by packed id and answers questions of order by
 * finding an id's index and scanning past placeholders. Content and saved data share one stored
 * form, which OnAfterDeserialize turns into that list while numbering the levels. With random
 * levels enabled, ids after the last entry up to startWorld are computed rather than looked up:
 * RandomConfiguration hashes them to a position in a pool of authored levels. The pool is a copy
 * filled on first use, so a changed map needs a deep Initialize.
 */
#include "flow/levels/level_set.h"

#include "flow/levels/subtractive_generator.h"
#include "platform/assets/content_reader.h"

namespace Varkel {
namespace {

constexpr int kSeedCount = 10'000;
constexpr int kSeedOfSeeds = 912639833;
constexpr uint32_t kHashMask = 0x3B849A3B;

struct StoredPair {
    int key = 0;
    LevelAssetReference value;

    static void Describe(TypeBuilder<StoredPair>& type) {
        type.Field("key", &StoredPair::key);
        type.Field("value", &StoredPair::value);
    }
};

}  // namespace

VARKEL_DESCRIBE(LevelSet) {
    VARKEL_STORE(randomConfiguration);
    type.Field("_worlds", &Self::_data);
}
VARKEL_FIELDS(LevelSet::StoredMap);
VARKEL_FIELDS(LevelSet::RandomConfiguration, enabled, seedBasedShufflerEnabled, groupBasedRandomnessEnabled,
              subLevelPerLevel, levelGroupCount, seeds, ignoreUntilWorld, ignoreUntilLevel, ignoreUntilSubLevel,
              startWorld);

void LevelSet::StoredMap::ReadContent(const Json& json, ContentReader& reader) {
    std::vector<StoredPair> pairs;
    const auto add = [&](ID id, const Json& place, LevelAssetReference level = {}) {
        // Ids have to rise strictly, which also catches an index too large for its field.
        // Sub-level 63 is stored as 64, wraps to 0 and yields the id of the level itself, which is
        // not above the entry before it.
        if (!pairs.empty() && id <= ID::FromValue(pairs.back().key)) place.Fail("too many entries for a level id");
        pairs.push_back({id.Value(), std::move(level)});
    };
    for (int world = 0; const Json& levels : json.Items()) {
        // A world and a level get placeholder entries of their own ahead of their children. A
        // world of one path gives the ids (0), (0, 0) and (0, 0, 0), and the path sits at the
        // last.
        add(ID::New(world), levels);
        for (int level = 0; const Json& entry : levels.Items()) {
            add(ID::New(world, level), entry);
            // A level that is not a list is treated as a list of one, so its path lands on
            // sub-level 0.
            for (int subLevel = 0; const Json& path : entry.IsArray() ? entry.Items() : std::vector{entry}) {
                add(ID::New(world, level, subLevel++), path, reader.Read<LevelAssetReference>(path));
            }
            ++level;
        }
        ++world;
    }
    // Encodes the pairs as OnBeforeSerialize does, so that OnAfterDeserialize can decode either
    // source.
    data = Of(pairs).data;
}

void LevelSet::OnBeforeSerialize() {
    _levels.Trim();
    std::vector<StoredPair> pairs;
    // Placeholders are written too, so gaps survive a round trip.
    for (const auto& [key, level] : _levels) pairs.push_back({key, level});
    _data.data = BinaryObjectData::Of(pairs).data;
}

void LevelSet::OnAfterDeserialize() {
    _levels.Clear();
    if (_data.data.empty()) return;
    for (int linearId = 0; auto& [key, level] : _data.GetObject<std::vector<StoredPair>>()) {
        // Placeholders use up no number, so linear ids count the playable entries without gaps, in
        // stored order.
        if (level.RuntimeKeyIsValid()) level.LinearId = linearId++;
        _levels.Add(key, std::move(level));
    }
}

void LevelSet::OnEnable() {
    randomConfiguration.Initialize(false);
}

// A negative result from GetIndex is the complement of the place where the key would go: -4 means
// position 3.
int LevelSet::InsertionIndex(ID id) const {
    const int index = _levels.GetIndex(id.Value());
    return index >= 0 ? index : ~index;
}

// The given index is itself excluded, so passing the entry count searches from the very end.
std::optional<LevelId> LevelSet::PlayableBefore(int index) const {
    while (--index >= 0) {
        if (IsPlayable(index)) return KeyAt(index);
    }
    return std::nullopt;
}

int LevelSet::LevelCount() const {
    const std::optional<ID> last = PlayableBefore(_levels.Count());
    return last ? _levels[last->Value()].LinearId + 1 : -1;
}

int LevelSet::WorldCount() const {
    return _levels.Count() > 0 ? KeyAt(_levels.Count() - 1).World() + 1 : 0;
}

int LevelSet::GetLevelCount(int world) const {
    const int end = InsertionIndex(ID::New(world + 1));
    // The entry before the next world's start carries the highest level index: (2, 5, 0) gives 6.
    // For a world that holds just its own placeholder this is -1 + 1, or 0.
    return end > 0 ? KeyAt(end - 1).Level() + 1 : 0;
}

int LevelSet::LastLevelIndexBeforeRandom() const {
    // The bare id of the next world sorts before its levels, so one step back lands on the last
    // entry up to startWorld. If startWorld has no entries, an earlier world supplies it.
    const int index = InsertionIndex(ID::New(randomConfiguration.startWorld + 1)) - 1;
    if (index < 0) throw InvalidOperationError("There is no suitable level as the last level before random levels.");
    return index;
}

int LevelSet::LevelCountBeforeRandom() const {
    return _levels.array[LastLevelIndexBeforeRandom()].value.LinearId + 1;
}

// After a last entry of (0, 4, 2), the random levels begin at (0, 5, 0).
LevelId LevelSet::FirstRandomID() const {
    ID id = KeyAt(LastLevelIndexBeforeRandom());
    id.SetLevel(id.Level() + 1);
    id.SetSubLevel(0);
    return id;
}

// Judges by position alone. IsEndless tests `enabled` first, so a set without random levels does
// not reach the lookup that can throw.
bool LevelSet::IsRandomID(ID id) const {
    const ID last = KeyAt(LastLevelIndexBeforeRandom());
    return id.World() == last.World() && id > last;
}

LevelId LevelSet::ConvertToBaseId(ID id) const {
    return IsRandomID(id) ? randomConfiguration.GetOriginalID(*this, id) : id;
}

const LevelAssetReference& LevelSet::operator[](ID id) const {
    // The reference for a random id points into the pool, so it lasts until the pool is cleared.
    if (IsEndless(id)) return randomConfiguration.GetLevel(*this, id);
    if (_levels.GetIndex(id.Value()) < 0) throw KeyNotFoundError("The level set has no level " + id.ToString() + ".");
    return _levels[id.Value()];
}

bool LevelSet::TryGetLinearIndex(ID id, int& index) const {
    const RandomConfiguration& random = randomConfiguration;
    index = -1;
    if (_levels.GetIndex(id.Value()) >= 0 && _levels[id.Value()].LinearId >= 0) {
        // Enabled random levels take the place of the worlds after startWorld, so entries there
        // have no linear index.
        if (random.enabled && id.World() > random.startWorld) return false;
        index = _levels[id.Value()].LinearId;
        return true;
    }
    if (!IsEndless(id)) return false;
    // With 20 levels before the random ones, 3 sub-levels per level and a first random level of 5,
    // the id (0, 7, 1) gives 20 + 1 + 3 * 2, or 27.
    index = LevelCountBeforeRandom() + id.SubLevel() + random.subLevelPerLevel * (id.Level() - FirstRandomID().Level());
    return true;
}

bool LevelSet::TryIncreaseLevel(ID& id) const {
    const RandomConfiguration& random = randomConfiguration;
    if (IsEndless(id)) {
        const bool levelEnds = id.SubLevel() + 1 >= random.subLevelPerLevel;
        if (levelEnds) id.SetLevel(id.Level() + 1);
        // With 3 sub-levels per level, (0, 5, 2) is followed by (0, 6, 0).
        id.SetSubLevel(levelEnds ? 0 : id.SubLevel() + 1);
        return true;
    }
    if (random.enabled && id.World() > random.startWorld) return false;

    int index = _levels.GetIndex(id.Value());
    if (index < 0) return false;
    do {
        // Tested before each step, so the walk turns into the random levels instead of entering
        // the next world, even when the last entry is a placeholder.
        if (random.enabled && index == LastLevelIndexBeforeRandom()) {
            id = FirstRandomID();
            return true;
        }
        if (++index == _levels.Count()) return false;
    } while (!IsPlayable(index));
    id = KeyAt(index);
    return true;
}

// The reverse of the endless step: with 3 sub-levels per level, (0, 7, 0) goes back to (0, 6, 2).
LevelId LevelSet::PreviousRandomId(ID id) const {
    const bool levelBegins = id.SubLevel() <= 0;
    if (levelBegins) id.SetLevel(id.Level() - 1);
    id.SetSubLevel((levelBegins ? randomConfiguration.subLevelPerLevel : id.SubLevel()) - 1);
    return id;
}

bool LevelSet::TryDecreaseLevel(ID& id) const {
    std::optional<ID> previous;
    if (const int index = _levels.GetIndex(id.Value()); index >= 0) {
        previous = PlayableBefore(index);
    } else if (IsEndless(id)) {
        // Stepping back from the first random id returns to the authored entries, where
        // PreviousRandomId would invent a sub-level of the level before.
        previous = id == FirstRandomID() ? KeyAt(LastLevelIndexBeforeRandom()) : PreviousRandomId(id);
    }
    if (previous) id = *previous;
    return previous.has_value();
}

std::vector<LevelId> LevelSet::GetDependencies(ID target) const {
    if (IsEndless(target) && target == FirstRandomID()) return {KeyAt(_levels.Count() - 1)};
    if (TryDecreaseLevel(target)) return {target};
    return {};
}

LevelId LevelSet::ToNearestLevelId(ID id) const {
    if (IsEndless(id)) return id;
    // The search starts at the id's own place, so a playable id is returned unchanged and a
    // placeholder gives the next level. On a set without levels the id comes back as it was.
    for (int index = InsertionIndex(id); index < _levels.Count(); ++index) {
        if (IsPlayable(index)) return KeyAt(index);
    }
    return PlayableBefore(_levels.Count()).value_or(id);
}

void LevelSet::RandomConfiguration::Initialize(bool deep) {
    if (deep) _levels.clear();
    // Both counts are at least 1 from here on, as levelGroupCount serves as a divisor and a level
    // needs a sub-level to step through.
    subLevelPerLevel = std::max(subLevelPerLevel, 1);
    levelGroupCount = std::max(levelGroupCount, 1);
    seeds.resize(kSeedCount);
    // The fixed seed yields the same table on each run, which keeps the replay order stable
    // between sessions.
    std::ranges::generate(seeds,
                          [generator = SubtractiveGenerator(kSeedOfSeeds)]() mutable { return generator.Next(); });
}

void LevelSet::RandomConfiguration::EnsureLevels(const LevelSet& set) const {
    if (_levels.empty()) FillPool(set, ID::New(ignoreUntilWorld, ignoreUntilLevel, ignoreUntilSubLevel));
    // A short level order can end before the first level that may be replayed.
    if (_levels.empty()) FillPool(set, ID());
    // The throw also guarantees a pool size above 0 for the remainders taken by the callers.
    if (_levels.empty()) throw InvalidOperationError("The level set has no level to replay.");
}

void LevelSet::RandomConfiguration::FillPool(const LevelSet& set, ID first) const {
    for (const auto& [key, level] : set.GetAllLevels()) {
        const ID id = ID::FromValue(key);
        // Pool positions follow map order, so changing the levels up to startWorld changes what a
        // random id replays.
        if (id >= first && id.World() <= startWorld) _levels.push_back({id, level});
    }
}

uint32_t LevelSet::RandomConfiguration::Hash(int input) const {
    const auto bits = static_cast<uint32_t>(input);
    // Inputs 10,000 apart share a seed. With the shuffler on, `at` throws if the seeds have not
    // been generated.
    return (bits + (seedBasedShufflerEnabled ? seeds.at(bits % kSeedCount) : 0)) ^ kHashMask;
}

int LevelSet::RandomConfiguration::GetIndex(const LevelSet& set, ID id) const {
    if (groupBasedRandomnessEnabled) return GetIndexGroupMode(set, id);
    EnsureLevels(set);
    const int size = static_cast<int>(_levels.size());
    const int input = std::max(id.Level() * subLevelPerLevel + id.SubLevel(), 0);
    // Rounds the hashed position down to its group's start. In a pool of 10 with groups of 4,
    // position 6 gives start 4 and position 9 gives start 8. That last group has 2 entries, so the
    // minimum below limits the offset: input 7 gives 8 + 7 % 2, or 9.
    const int groupStart = static_cast<int>(Hash(input) % size) / levelGroupCount * levelGroupCount;
    return groupStart + input % std::min(levelGroupCount, size - groupStart);
}

int LevelSet::RandomConfiguration::GetIndexGroupMode(const LevelSet& set, ID id) const {
    EnsureLevels(set);
    const int size = static_cast<int>(_levels.size());
    int linearIndex;
    // On failure the call leaves -1 in linearIndex, which the next step turns into round 0.
    set.TryGetLinearIndex(id, linearIndex);
    const int round = std::max(linearIndex - set.LevelCountBeforeRandom(), 0);
    // Rounds up, so that 10 entries in groups of 4 make 3 groups.
    const int groups = (size + levelGroupCount - 1) / levelGroupCount;
    // Rounds of the same group hash the same number, which is what keeps the group together.
    const int group = static_cast<int>(Hash(round / levelGroupCount) % groups);
    // A short last group repeats the final entry: position 3 of group 2 is 11, held to 9 in a pool
    // of 10.
    return std::min(round % levelGroupCount + levelGroupCount * group, size - 1);
}

const LevelAssetReference& LevelSet::RandomConfiguration::GetLevel(const LevelSet& set, ID id) const {
    const int index = GetIndex(set, id);
    return _levels[index].level;
}

LevelId LevelSet::RandomConfiguration::GetOriginalID(const LevelSet& set, ID id) const {
    const int index = GetIndex(set, id);
    return _levels[index].id;
}

}  // namespace Varkel
