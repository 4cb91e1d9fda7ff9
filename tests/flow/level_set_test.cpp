/*
 * Checks how LevelId packs its parts and how LevelSet and LevelData arrange levels into one play
 * order. The fixture loads a set from short inline JSON, Walk steps forward through it, and
 * LinearIndex asks for a position in the same order. Later tests turn on random levels, whose ids
 * continue after the last level of the start world and are mapped back to real levels by
 * ConvertToBaseId.
 */
#include "flow/levels/level_set.h"

#include "flow/levels/level_data.h"
#include "platform/base/text.h"
#include "support/test_engine.h"

namespace Varkel {

// GoogleTest finds PrintTo by argument-dependent lookup, so it sits in Varkel itself; inside the
// anonymous namespace it would not be found and failures would not show ids in this form.
void PrintTo(LevelId id, std::ostream* stream) {
    *stream << fmt::format("({}, {}, {})", id.World(), id.Level(), id.SubLevel());
}

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

LevelId Id(int world, int level = -1, int subLevel = -1) {
    return LevelId::New(world, level, subLevel);
}

class LevelSets : public testing::Test {
protected:
    /// In `json`, # stands for a level.
    template <class T = LevelSet>
    static T& Load(std::string_view json) {
        // Replace works on the raw text before parsing and adds the quotes itself, so # is written
        // bare in the JSON.
        const Json document = Json::Parse(Replace(json, "#", "\"samples/flow/levels/first\""));
        return dynamic_cast<T&>(Assets::LoadInline(document, &T::StaticType()));
    }

    // Lists the ids reached from id, without id itself. It ends after the given number of steps or
    // at the first refused one, so asking for more steps than there are levels proves where the
    // order ends.
    static std::vector<LevelId> Walk(const ALevelSet& set, LevelId id, int steps) {
        std::vector<LevelId> ids;
        while (steps-- > 0 && set.TryIncreaseLevel(id)) ids.push_back(id);
        return ids;
    }

    // Also checks that the returned flag and the index agree. The index starts at 0, so a lookup
    // that fails must write a negative value and not just return false.
    static int LinearIndex(const ALevelSet& set, LevelId id) {
        int index = 0;
        const bool known = set.TryGetLinearIndex(id, index);
        EXPECT_EQ(known, index >= 0);
        return index;
    }

    TestEngine engine;
};

TEST_F(LevelSets, IdsPackTheirIndicesSoThatUnsignedOrderIsPlayOrder) {
    LevelId id = Id(2, 5);
    // Each part is stored plus one, the world from bit 24, the level from bit 10 and the sub-level
    // below: 3 * 16777216 + 6 * 1024 + 0 = 50337792. An absent part is therefore 0.
    EXPECT_EQ(id.Value(), 50337792);
    EXPECT_EQ(id.Depth(), 2);
    EXPECT_EQ(id.SubLevel(), -1);
    // The level has 14 bits, so 16383 + 1 wraps to 0, which reads as no level.
    id.SetLevel(16383);
    EXPECT_EQ(id, Id(2));
    EXPECT_EQ(LevelId::New().World(), 254);
    EXPECT_LT(Id(0), Id(0, 0));
    // World 200 sets the top bit, so this holds only when the values are compared as unsigned.
    EXPECT_LT(Id(100, 9000), Id(200));
}

TEST_F(LevelSets, WalksSkipGapsAndEndAtTheLastLevel) {
    const LevelSet& original = Load(R"({ "worlds": [[#, null, [#, #]], [#]] })");
    // The clone goes through the same checks, since it must answer like the set it was made from.
    for (const LevelSet* set : {&original, static_cast<const LevelSet*>(&Clone(original))}) {
        EXPECT_EQ(set->ToNearestLevelId({}), Id(0, 0, 0));
        EXPECT_EQ(set->ToNearestLevelId(Id(0, 1)), Id(0, 2, 0));
        EXPECT_EQ(set->ToNearestLevelId(Id(9, 9, 0)), Id(1, 0, 0));
        EXPECT_THAT(Walk(*set, Id(0, 0, 0), 9), ElementsAre(Id(0, 2, 0), Id(0, 2, 1), Id(1, 0, 0)));
        EXPECT_THAT(set->GetDependencies(Id(0, 0, 0)), IsEmpty());
        EXPECT_THAT(set->GetDependencies(Id(0, 2, 0)), ElementsAre(Id(0, 0, 0)));
        EXPECT_EQ(LinearIndex(*set, Id(1, 0, 0)), 3);
        EXPECT_EQ(LinearIndex(*set, {}), -1);
        // The level count of a world includes the null gap, 3 for world 0, while LevelCount counts
        // the 4 entries that can be played, sub-levels included.
        EXPECT_EQ(std::tuple(set->WorldCount(), set->GetLevelCount(0), set->LevelCount()), std::tuple(2, 3, 4));
        EXPECT_THROW((*set)[Id(5, 0, 0)], KeyNotFoundError);
    }
}

TEST_F(LevelSets, RandomLevelsFollowTheStartWorldAndLeaveLaterWorldsOutOfTheOrder) {
    const LevelSet& set =
        Load(R"({ "randomConfiguration": { "enabled": true, "subLevelPerLevel": 3 }, "worlds": [[#, #, #], [#, #]] })");
    EXPECT_THAT(Walk(set, Id(0, 2, 0), 4), ElementsAre(Id(0, 3, 0), Id(0, 3, 1), Id(0, 3, 2), Id(0, 4, 0)));
    EXPECT_EQ(LinearIndex(set, Id(0, 3, 0)), 3);
    // Three fixed levels take indices 0 to 2 and the three sub-levels of random level 3 take 3 to
    // 5, so level 4 starts at 6.
    EXPECT_EQ(LinearIndex(set, Id(0, 4, 0)), 6);
    for (auto [id, previous] : {std::pair(Id(0, 3, 0), Id(0, 2, 0)), std::pair(Id(0, 4, 0), Id(0, 3, 2))}) {
        EXPECT_TRUE(set.TryDecreaseLevel(id));
        EXPECT_EQ(id, previous);
    }
    // With random levels on, world 1 has no place in the order: no next level and no index.
    EXPECT_THAT(Walk(set, Id(1, 0, 0), 1), IsEmpty());
    EXPECT_EQ(LinearIndex(set, Id(1, 0, 0)), -1);
}

// Saves hold random ids, so a change to any of these numbers changes the level that a player comes back to.
TEST_F(LevelSets, TheOrderOfRandomLevelsIsPinned) {
    LevelSet& set = Load(
        R"({ "randomConfiguration": { "enabled": true, "levelGroupCount": 3 }, "worlds": [[#, #, #, #, #, #, #]] })");
    LevelSet::RandomConfiguration& random = set.randomConfiguration;
    EXPECT_THAT(std::span(random.seeds).first(3), ElementsAre(1809387216, 2130151542, 1514467920));
    EXPECT_EQ(random.seeds.back(), 1713089417u);

    // Maps the nine ids after the last fixed level to real ones anew at each call, so the flags
    // switched below take effect at once.
    const auto replayed = [&] {
        std::vector<int> levels;
        for (const LevelId id : Walk(set, Id(0, 6, 0), 9)) levels.push_back(set.ConvertToBaseId(id).Level());
        return levels;
    };
    EXPECT_THAT(replayed(), ElementsAre(4, 5, 0, 1, 2, 0, 6, 5, 3));
    random.seedBasedShufflerEnabled = true;
    EXPECT_THAT(replayed(), ElementsAre(1, 5, 0, 4, 2, 6, 4, 2, 0));
    random.groupBasedRandomnessEnabled = true;
    // Seven levels in groups of three are 0 1 2, 3 4 5 and 6. The groups come in shuffled order,
    // and the short one repeats its single level to fill three places.
    EXPECT_THAT(replayed(), ElementsAre(3, 4, 5, 6, 6, 6, 0, 1, 2));
}

TEST_F(LevelSets, ThePoolSkipsTheFirstLevelsUnlessNoneWouldBeLeft) {
    LevelSet& set =
        Load(R"({ "randomConfiguration": { "enabled": true, "ignoreUntilLevel": 1 }, "worlds": [[#, #]] })");
    const auto replayed = [&] {
        return std::vector{set.ConvertToBaseId(Id(0, 2, 0)).Level(), set.ConvertToBaseId(Id(0, 3, 0)).Level()};
    };
    // Ignoring the first of two levels leaves level 1 alone in the pool, so it repeats.
    EXPECT_THAT(replayed(), ElementsAre(1, 1));
    set.randomConfiguration.ignoreUntilLevel = 5;
    // A limit of 5 would leave the pool empty, so both levels are used again. Initialize runs
    // after the field changes and before the ids are mapped.
    set.randomConfiguration.Initialize(true);
    EXPECT_THAT(replayed(), ElementsAre(1, 0));
}

TEST_F(LevelSets, AListOfWorldsCountsAcrossThemAndKnowsNoIndexBeforeTheFirstLevel) {
    const auto& set = Load<LevelData>(R"({ "worlds": [{ "levels": [#, #] }, { "levels": [#] }] })");
    EXPECT_THAT(Walk(set, set.ToNearestLevelId({}), 9), ElementsAre(Id(0, 1), Id(1, 0)));
    EXPECT_THAT(set.GetDependencies(Id(1, 0)), ElementsAre(Id(0, 1)));
    EXPECT_THAT(set.GetDependencies(Id(0, 0)), IsEmpty());
    // Two levels in world 0 come first, so the first level of world 1 has index 2. The empty id
    // and a world past the end both give -1.
    EXPECT_EQ(LinearIndex(set, Id(1, 0)), 2);
    EXPECT_EQ(LinearIndex(set, {}), -1);
    EXPECT_EQ(LinearIndex(set, Id(2, 0)), -1);
}

}  // namespace
}  // namespace Varkel
