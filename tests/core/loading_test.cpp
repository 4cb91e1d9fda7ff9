/*
 * Checks how assets, settings and values get from files and JSON into objects. The fixture points
 * an engine at a temporary folder, and tests write the files they need into it before loading.
 * Load groups are followed through start, completion, failure and reuse. Other tests send
 * containers, paths and curves through the tagged binary format and compare what comes back.
 */
#include "core/geometry/bezier_path_3d.h"
#include "core/geometry/curve.h"
#include "core/loading/asset_reference_typed.h"
#include "core/loading/async_operation_group.h"
#include "core/loading/context_manager.h"
#include "core/loading/game_setup.h"
#include "core/loading/git_commit_version.h"
#include "level/serialization/binary_object_data.h"
#include "level/serialization/settings_manager_runtime.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using namespace std::string_literals;

// The folder is declared before the engine because the engine's options read its path. Members are
// destroyed in reverse, so the folder also outlives the engine.
struct Loading : testing::Test {
    Loading() { folder.Write("setups/plain.json", R"({"$type": "GameSetup"})"); }

    TemporaryFolder folder;
    TestEngine engine{{.assetFolder = folder.path}};
};

// Parses the text and reads a T from it, so a test can state its content inline. Content that does
// not fit T raises ContentError.
template <class T>
T FromContent(std::string_view text) {
    return ContentReader().Read<T>(Json::Parse(text));
}

TEST_F(Loading, AGroupNobodyHoldsReportsOnceAfterAllItsLoads) {
    AssetReferenceTyped<GameSetup> reference("setups/plain");
    int completions = 0;
    auto group = AsyncOperationGroup::New();
    group->Add(AssetLoad::Start("setups/missing"));
    group->Add(reference.LoadAsync());
    group->OnCompleted.Add([&](AsyncOperationGroup& completed) {
        ++completions;
        EXPECT_EQ(completed.Status(), LoadStatus::Failed);
        EXPECT_THAT(completed.Exception(), testing::HasSubstr("setups/missing"));
        // The good load must be finished as well by now, although the other one has failed: the
        // group waits for all its loads.
        EXPECT_NE(reference.LoadedAsset(), nullptr);
    });
    // This gives up the test's only handle. The group has to keep itself alive until it has
    // reported.
    std::exchange(group, nullptr)->Start();
    engine.RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(engine.TakeErrors("setups/missing"), 1);
}

TEST_F(Loading, AGroupWaitsForStartAndSurvivesItsOwnCompletion) {
    auto group = AsyncOperationGroup::New();
    group->Add(AssetLoad::Start("setups/plain"));
    // The first handler drops the outer handle while the group is still calling its handlers. The
    // second one must still receive a live group.
    group->OnCompleted.Add([&](AsyncOperationGroup&) { group.reset(); });
    group->OnCompleted.Add([](AsyncOperationGroup& completed) { EXPECT_EQ(completed.Progress(), 1); });
    engine.RunFrame();
    // A frame has passed, but without Start the group reports neither completion nor progress. The
    // assertion stops the test here because the next lines dereference the handle.
    ASSERT_TRUE(group);
    EXPECT_EQ(group->Progress(), 0);
    EXPECT_THROW(group->GetOperation(1), ArgumentOutOfRangeError);
    group->Start();
    // The load was done before Start, so completion, and with it the reset, happens inside that
    // call.
    EXPECT_FALSE(group);
}

TEST_F(Loading, ADestroyedGroupIgnoresTheLoadsItForgot) {
    const auto group = AsyncOperationGroup::New();
    group->Add(AssetLoad::Start("setups/missing"));
    group->Destroy();
    // After Destroy the group can be filled again. If the missing asset still counted, the status
    // would be Failed.
    group->Add(AssetLoad::Start("setups/plain"));
    group->Start();
    engine.RunFrame();
    EXPECT_EQ(group->Status(), LoadStatus::Succeeded);
    engine.TakeErrors("setups/missing");
}

TEST_F(Loading, TeamRelationsAreSymmetricAndDefaultToEnemies) {
    GameSetup& shared = GameSetup::DefaultSetup();
    EXPECT_EQ(&shared, &GameSetup::DefaultSetup());
    // Without any configuration even members of the same team are enemies.
    EXPECT_TRUE(shared.Teams().IsEnemy(3, 3));
    EXPECT_THROW(shared.Teams().IsEnemy(32, 40), IndexOutOfRangeError);

    // The pair is written as 31, 0 and queried as 0, 31. Team 31 may have relations although only
    // two teams are named.
    folder.Write("setups/pets.json", R"({"$type": "GameSetup",
        "teamSetup": {"teams": ["Player", "Enemy"], "friendlyFire": false, "allies": [[31, 0]]}})");
    // SetRelation below changes a clone, not the loaded asset itself.
    GameSetup::TeamSetup& teams = Clone(Assets::Load<GameSetup>("setups/pets")).Teams();
    EXPECT_EQ(teams[1].ToString(), "Enemy");
    EXPECT_FALSE(teams.IsEnemy(3, 3) || teams.IsEnemy(0, 31));
    EXPECT_TRUE(teams.IsEnemy(0, 1));
    teams.SetRelation(0, 31, true);
    EXPECT_TRUE(teams.IsEnemy(31, 0));
}

TEST_F(Loading, SettingsAndTheVersionAreOptionalAssets) {
    GameSetup::Team team{"stale"};
    EXPECT_FALSE(SettingsManagerRuntime::TryGetRuntimeValue("teams", "home", team));
    // A failed lookup also overwrites the output, so a caller cannot rely on a default placed
    // there beforehand.
    EXPECT_EQ(team.name, "");
    EXPECT_EQ(Build::GitCommitVersion::CommitVersion(), "commit version cannot be found");

    // Group and key form the path of the file. It is written after a failed lookup, so the earlier
    // miss must not be remembered.
    folder.Write("VarkelSettings/teams/home.json",
                 R"({"$type": "SettingDataHolder", "type": "GameSetup.Team", "value": "Reds"})");
    folder.Write("GitCommitVersionData.json", R"({"$type": "GitCommitVersionData", "commitVersion": "abc123"})");
    EXPECT_TRUE(SettingsManagerRuntime::TryGetRuntimeValue("teams", "home", team));
    EXPECT_EQ(team.name, "Reds");
    EXPECT_EQ(Build::GitCommitVersion::CommitVersion(), "abc123");
}

TEST(ContextManager, RestoresWhatAnOwnerReplaced) {
    ContextManager<const char*> contexts;
    const int a = 0, b = 0;
    contexts.PushContext(&a, "x");
    contexts.PushContext(&b, "y");
    // GetContext does more than read: it ends the context of that owner and brings back the one
    // before it, here "x".
    contexts.GetContext(&b);
    EXPECT_STREQ(contexts.Current(), "x");
    contexts.GetContext(&a);
    EXPECT_EQ(contexts.Current(), nullptr);
}

TEST_F(Loading, AMapKeepsItsFreeSlotsInTheTaggedFormat) {
    const auto stored = BinaryObjectData::Of(FromContent<AutoIndexedMap<uint8_t>>(R"({"2": 7, "0": 5})"));
    // The s suffix covers all the joined literals and keeps their zero bytes. A plain C string
    // would end at the first one.
    EXPECT_EQ(std::string(stored.data.begin(), stored.data.end()),
              "\x14\x04"
              "\x09_elements\x0F\x03\x01\x05\x01\x00\x01\x07"
              "\x0B_existences\x0F\x03\x01\x01\x01\x00\x01\x01"
              "\x0A_nextIndex\x03\x01\x00\x00\x00"
              "\x06_count\x03\x02\x00\x00\x00"s);
    auto map = stored.GetObject<AutoIndexedMap<uint8_t>>();
    // Slots 0 and 2 are taken, so the gap at 1 is filled first, and then the map grows to slot 3.
    EXPECT_EQ(map.AddElement(0), 1);
    EXPECT_EQ(map.AddElement(0), 3);
    EXPECT_THROW(FromContent<AutoIndexedMap<int>>(R"({"first": 1})"), ContentError);
}

TEST_F(Loading, PathsAndCurvesGoFromContentThroughTheTaggedFormat) {
    const auto path =
        BinaryObjectData::Of(FromContent<BezierPath3D>("[[0, 0, 0], [10, 0, 0]]")).GetObject<BezierPath3D>();
    EXPECT_EQ(path.Points().Count(), 2);
    // A bare list of points gets its controls computed: 3 along a segment of length 10.
    EXPECT_THAT(path.Points().First().rightControl, IsNear({3, 0, 0}));

    const auto free = FromContent<BezierPath3D>(R"({"points": [{"position": [1, 0, 0], "rightControl": [2, 0, 0]}]})");
    // A control left out of the content falls on its own point.
    EXPECT_EQ(free.Points().First(), (BezierPath3D::Point{{1, 0, 0}, {1, 0, 0}, {2, 0, 0}}));

    auto curve = BinaryObjectData::Of(FromContent<Curve>(R"("ease")")).GetObject<Curve>();
    curve.EnsureInit();
    // The ease curve gives 3t² - 2t³, at 0.25 thus 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FALSE(BinaryObjectData::Of(Curve()).GetObject<Curve>().IsValid());
}

}  // namespace
}  // namespace Varkel
