/*
 * Boots the game with chosen remote values, stored settings and scripted ads, and checks what the
 * game context makes of them. For override sets a local HTTP server stands behind the game: a set
 * is asked for by name, its answer is stored if it is a document, and the next start reads the
 * stored text into the remote values. Bad input is expected to leave the game on its previous
 * values and, in most cases, to note an error that the tests collect.
 */
#include <chrono>

#include "control/ads/ad_manager.h"
#include "flow/levels/a_level_set.h"
#include "flow/menus/game_over_menu.h"
#include "platform/services/app_settings.h"
#include "platform/services/local_ads.h"
#include "platform/services/remote_values.h"
#include "platform/services/stored_settings.h"
#include "support/http_server.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

using testing::ElementsAre;
using ClaimResult = AGameContext::ClaimResult;

TEST(GameContext, ASpeedOfZeroKeepsTheIdleMultiplierAndTheHandStillFlies) {
    // This game is a temporary: it is gone at the end of the statement, before the next one boots.
    const float authored = TestKolvark().Hand().moveModule.idleSpeedMultiplayer;
    ASSERT_GT(authored, 0);
    TestKolvark game(TestKolvark::Options{.remote = R"({ "character_speed": 0, "character_slow_speed": 4 })"});
    game.RunSeconds(0.5);
    const float multiplier = game.Hand().moveModule.idleSpeedMultiplayer;
    // Dividing by the speed of zero would give infinity or not-a-number, which would spread to the
    // hand's position, so both have to be finite.
    EXPECT_TRUE(std::isfinite(multiplier));
    EXPECT_EQ(multiplier, authored);
    game.TapToPlay();
    game.Press();
    game.RunSeconds(0.5);
    EXPECT_TRUE(std::isfinite(game.Hand().Body().Position().z));
}

TEST(GameContext, AClaimThatTheAdManagerRefusesIsReportedAsFailed) {
    TestKolvark game;
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::AskPlayer);
    // Each list records its claim's results in order, so the checks below also catch a result that
    // is reported twice.
    std::vector<ClaimResult> first, second;
    game.Context().ClaimReward("rw_test", [&](ClaimResult result) { first.push_back(result); });
    game.RunFrames(2);
    ASSERT_TRUE(Engine::Get<LocalAds>().Card());
    game.Context().ClaimReward("rw_test", [&](ClaimResult result) { second.push_back(result); });
    // No frame has run since the second claim, so its refusal must arrive before the call returns.
    // The first claim is still open and has heard of nothing but its impression.
    EXPECT_THAT(second, ElementsAre(ClaimResult::Failed));
    EXPECT_THAT(first, ElementsAre(ClaimResult::Impression));
}

TEST(GameContext, ALevelOrderThatNamesNoLevelIsDroppedAndAGoodOneIsApplied) {
    for (const char* order : {"100", "100,200", "0,1", "x,y,z"}) {
        TestKolvark game(TestKolvark::Options{.remote = fmt::format(R"({{ "level_order_2": "{}" }})", order)});
        // Comparing addresses shows that the authored level data itself is in use, not a copy with
        // equal content.
        EXPECT_EQ(&game.Context().GetLevelData(), game.Context().levelData.Get()) << order;
        EXPECT_EQ(game.TakeErrors("is dropped"), 1) << order;
        // The level is played to its end to show that a dropped order leaves a working game.
        game.TapToPlay();
        game.Game().WinGameDirect();
        game.AwaitMenu<GameOverMenu>();
    }
    TestKolvark game(
        TestKolvark::Options{.level = TestKolvark::kRealLevels, .remote = R"({ "level_order_2": "3,100,1" })"});
    EXPECT_NE(&game.Context().GetLevelData(), game.Context().levelData.Get());
    // The order begins with 3, so that level opens first.
    EXPECT_EQ(game.Flow().LastOpenedLevelName(), "level_03");
}

struct OverrideSets : testing::Test {
    OverrideSets() { variables.serverPreAddress = server.Address() + "sets/"; }

    /// Asks for a set and waits until its answer has been dealt with; whether the success callback ran.
    bool Ask(const std::string& name) {
        // An answer ends in the success callback or in an error for a body that is not a document, and a name that
        // is refused is noted at once. The server counts a request before it answers, so that is no sign of an end.
        const auto ends = [&] { return game.Count("bad JSON") + game.Count("cannot name a set"); };
        // Errors not yet taken by a test still count, so only a rise matters: with one left over,
        // the wait ends at two.
        const int before = ends();
        bool succeeded = false;
        variables.OverrideServerSet(name, [&] { succeeded = true; });
        const auto answered = [&] { return succeeded || ends() > before; };
        // The limit is in real time, as the answer comes over a real connection however fast the
        // frames run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answered() && std::chrono::steady_clock::now() < deadline) game.RunFrame();
        EXPECT_TRUE(answered()) << name;
        return succeeded;
    }

    static std::string Stored() {
        return Engine::Get<StoredSettings>().GetString(OverrideRemoteVariables::kSettingKey, "none");
    }

    // Members are built in this order and destroyed in reverse, so the server outlives the game
    // that calls it, and the reference below is bound only once the game exists. Only targets
    // ending in "good" get a document.
    HttpServer server{[](const std::string& target) {
        return HttpServer::Response(target.ends_with("good") ? R"({ "character_speed": 7 })" : "<html>oops</html>");
    }};
    TestKolvark game;
    OverrideRemoteVariables& variables = game.Context().overrideRemoteVariables;
};

TEST_F(OverrideSets, ANameIsOnePathSegmentAndDotsCannotLeaveTheFolder) {
    Ask("a/../b?c#d e");
    EXPECT_EQ(game.TakeErrors("bad JSON"), 1);
    // Escaping cannot help here, since dots stay as they are in a path and would mean this folder
    // or its parent. Both names are refused before anything is sent, which is why the server has
    // seen only one request.
    EXPECT_FALSE(Ask("."));
    EXPECT_FALSE(Ask(".."));
    EXPECT_THAT(server.Requests(), ElementsAre("/sets/a%2F..%2Fb%3Fc%23d%20e"));
}

TEST_F(OverrideSets, OnlyADocumentIsStoredAndAStoredNonDocumentIsIgnoredAtTheNextStart) {
    EXPECT_FALSE(Ask("bad"));
    EXPECT_EQ(game.TakeErrors("bad JSON"), 1);
    EXPECT_EQ(Stored(), "none");
    EXPECT_TRUE(Ask("good"));
    EXPECT_EQ(Json::Parse(Stored()).At("character_speed").AsFloat(), 7);

    // Writing the setting directly goes round the check made on arrival, so the next start has to
    // cope with the bad text alone.
    Engine::Get<StoredSettings>().SetString(OverrideRemoteVariables::kSettingKey, "<html>");
    game.Restart();
    EXPECT_EQ(game.TakeErrors("bad JSON"), 1);
    // The value must be absent, not zero, so that whoever asks can tell that nothing was set.
    EXPECT_EQ(Engine::Get<RemoteValues>().FindFloat("character_speed"), std::nullopt);
    Engine::Get<StoredSettings>().SetString(OverrideRemoteVariables::kSettingKey, R"({ "character_speed": 7 })");
    game.Restart();
    EXPECT_EQ(Engine::Get<RemoteValues>().FindFloat("character_speed"), 7);
}

TEST(GameContext, TheAdAccountComesFromTheBuildSettings) {
    EXPECT_EQ(TestKolvark().Context().GetAdManager().GetAccount().appKey, "7f3e0c51b");
    // The settings have to be in place before the boot to reach the account.
    TestKolvark game(TestKolvark::Options{.beforeBoot = [] {
        Engine::Get<AppSettings>().Set("adAppKey", "0123abcde");
        Engine::Get<AppSettings>().Set("rewardedVideoAdUnits", Json::Parse(R"(["one", "two"])"));
    }});
    const AdManager::Account& account = game.Context().GetAdManager().GetAccount();
    EXPECT_EQ(account.appKey, "0123abcde");
    EXPECT_THAT(account.rewardedVideoAdUnits, ElementsAre("one", "two"));
    // The banner units were not set here and keep their usual value, so each setting replaces its
    // own field only.
    EXPECT_THAT(account.bannerAdUnits, ElementsAre("5d0f8e3c6b1a47f9d2c8e05b3a71f6d4"));
}

}  // namespace
}  // namespace Varkel::Kolvark
