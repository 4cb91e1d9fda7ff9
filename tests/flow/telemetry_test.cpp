/*
 * Checks which analytics events leave the game and with what parameters. Events fired through the
 * context get the level added and their spaces replaced, while TelemetryModule follows a player
 * and turns starts and ends into level events. The recorded events are then read back by name or
 * by the service that received them.
 */
#include "flow/telemetry/telemetry_module.h"
#include "platform/services/ad_mediation.h"
#include "support/test_game.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Looks at the first event of that name; at(0) throws when there is none, which fails the test.
std::string ParametersOf(std::string_view event) {
    return TestGame::Events(event).at(0).At("parameters").Dump();
}

TEST(Telemetry, EventsCarryTheLevelAndHaveTheirSpacesReplacedWheneverTheyAreFired) {
    TestGame game;
    game.Context().FireAnalyticsEvent("");
    game.Context().FireAnalyticsEvent("too  early\there");
    game.OpenLevel(LevelId::New(0, 1));
    game.Tap("Pause");
    game.Tap("Home");
    game.Context().FireAnalyticsEvent("between", {{"a key", " a value"}});

    // The event with the empty name is dropped, two spaces become one underscore, and the tab
    // stays.
    EXPECT_THAT(game.EventNames(), ElementsAre("too_early\there", "between"));
    EXPECT_EQ(game.Events("too_early\there").at(0).At("level").AsInt(), 0);
    // The level opened last, (0, 1), is still carried after going home, and is counted from 1.
    EXPECT_EQ(game.Events("between").at(0).At("level").AsInt(), 2);
    EXPECT_EQ(ParametersOf("between"), R"({"levelName":"second","a_key":"_a_value"})");
}

TEST(Telemetry, ALevelStartsAndEndsOnceUnlessForced) {
    TestGame game;
    game.Tap("Play");
    TelemetryModule telemetry;
    telemetry.TrackLevel(game.Player(), true);
    telemetry.TrackLevel(game.Player(), true);
    game.Player().SetScore(2.5f);
    // Finishing the player's game reports the failure by itself, with the 2.5 set above as the
    // score. The level has then ended, so the plain LevelSuccess is ignored and the forced one
    // goes out.
    game.Player().FinishGame(false, 9);
    telemetry.LevelSuccess();
    telemetry.LevelSuccess(true, {{"money", "12"}});

    EXPECT_THAT(game.EventNames(), ElementsAre("level_started", "level_failed", "level_completed"));
    EXPECT_EQ(ParametersOf("level_completed"), R"({"levelName":"first","money":"12"})");
    EXPECT_EQ(ParametersOf("fb_mobile_level_started"), R"({"level_index":1,"level_name":"first"})");
    EXPECT_EQ(ParametersOf("fb_mobile_level_failed"), R"({"level_index":1,"level_name":"first","Score":2.5})");

    const LevelId outsideTheOrder = LevelId::New(2, 0, 0);
    game.OpenLevel(outsideTheOrder);
    telemetry.TrackLevel(game.Player(), false);
    // A level outside the order has no place in it to count, so its id value serves as the number.
    EXPECT_EQ(telemetry.CurrentLevelNumber(), outsideTheOrder.Value());

    game.Player().SetContext(nullptr);
    telemetry.LevelFail(true);
    EXPECT_EQ(game.TakeErrors("Exception at telemetry level fail"), 1);
}

TEST(Telemetry, InDevelopmentLevelEventsAreOnlyLogged) {
    TestGame game({.settings = {.development = true}});
    game.Tap("Play");
    TelemetryModule().TrackLevel(game.Player(), true);
    EXPECT_EQ(game.Count("FireAnalyticsEvent: level_started"), 1);
    EXPECT_THAT(game.EventNames(), IsEmpty());
    EXPECT_THAT(game.Events("fb_mobile_level_started"), IsEmpty());
}

TEST(Telemetry, TheBootObjectStartsTheServicesAndReportsImpressions) {
    TestGame game;
    Scene::NotifyPause(true);
    Scene::NotifyPause(false);
    // One activation comes from the boot and one from resuming; the pause itself sends none.
    EXPECT_THAT(game.EventNames("social"), ElementsAre("activate_app", "advertiser_tracking", "activate_app"));
    EXPECT_THAT(game.EventNames("feedback"), ElementsAre("configure"));

    const AdImpression impression{"net", "unit", "card"};
    // The null needs a cast, or the list would have no single element type. It is skipped and the
    // impression after it still counts: three calls, two events.
    for (const AdImpression* record : {&impression, static_cast<const AdImpression*>(nullptr), &impression}) {
        AdMediation::Current().onImpression(record);
    }
    EXPECT_EQ(
        ParametersOf("custom_ad_impression"),
        R"({"ad_platform":"mediation","ad_source":"net","ad_unit_name":"unit","ad_format":"card","currency":"USD","value":""})");
    ASSERT_EQ(game.Events("AdImpression").size(), 2u);
    EXPECT_EQ(game.Events("AdImpression")[1].At("level").AsInt(), 1);
}

TEST(Telemetry, AnEventSystemKeptFromAnEarlierSceneWins) {
    TestEngine engine;
    const Ref<SceneObject> first = engine.Spawn("templates/flow/event_system");
    const Ref<SceneObject> second = engine.Spawn("templates/flow/event_system");
    first->KeepAcrossScenes();
    // The one spawned after the first was kept gives way; the second, which was already there,
    // stays.
    const Ref<SceneObject> third = engine.Spawn("templates/flow/event_system");
    engine.RunFrame();
    EXPECT_TRUE(first && second && !third);
}

}  // namespace
}  // namespace Varkel
