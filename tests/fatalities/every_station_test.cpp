// What every station owes the player. Every template in templates/stations joins by itself, and is played by the
// input that it declares.

#include "control/controls.h"
#include "platform/render/camera.h"
#include "support/asset_listing.h"
#include "support/hands_in_view.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

using Input = TestStation::Input;

/// The stations' templates, by their names below templates/stations: every file there but the base. Shared parts
/// and bases of several stations belong in templates/stations/parts.
std::vector<std::string> StationTemplates() {
    return TemplatesIn("templates/stations", "base");
}

class EveryStation : public testing::TestWithParam<std::string> {
protected:
    static std::string Path() { return "templates/stations/" + GetParam(); }

    static void ExpectThePlayerInControl(TestKolvark& game) {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(MiniGameManager::GetForPlayer(game.Player()).ActiveSetup());
        EXPECT_EQ(Camera::Main()->GetComponentInParent<CameraController>()->ActiveUpdater(), game.Game().GetCamera());
        EXPECT_TRUE(game.Game().GetControls().Active());
        EXPECT_TRUE(game.Hand().GetSceneObject().ActiveInHierarchy());
    }

    static void ExpectTheHandToFlyOn(TestStation& game) {
        const Vector3 start = game.Hand().Body().Position();
        EXPECT_TRUE(game.Play(
            Input::Hold, [&] { return Distance(game.Hand().Body().Position(), start) > 12; }, 2));
        EXPECT_GT(game.Hand().Body().Position().y, 3);
    }
};

TEST_P(EveryStation, KillsWhoeverIsBroughtFromAnySideAndGivesTheHandBack) {
    const std::pair<float, const char*> approaches[] = {{0, "Hip"}, {90, "Head"}, {200, "LeftShin"}};
    for (const auto& [yaw, grip] : approaches) {
        SCOPED_TRACE(grip);
        TestStation game({.path = Path(), .yaw = yaw});
        ASSERT_TRUE(game.Bring(grip));
        game.RunSeconds(1);
        if (game.GetStation().input != Input::None) {
            EXPECT_FALSE(game.Victim().IsDead()) << "The player has not done anything yet.";
        }

        ASSERT_TRUE(game.PlayToEnd());
        EXPECT_TRUE(game.Victim().IsDead());
        EXPECT_EQ(game.Player().Score(), game.Victim().scoreValue);
        EXPECT_EQ(game.Events("Fatality_" + game.GetStation().Name()).size(), 1u);
        EXPECT_EQ(game.Hand().joint.Holded(), nullptr);
        ExpectThePlayerInControl(game);
        ExpectTheHandToFlyOn(game);
    }
}

TEST_P(EveryStation, ShowsHandsOnlyInThePlayersSkinAndHidesTheHandAtOnce) {
    TestStation game({.path = Path()});
    EquipSkin(game, "Gold");
    const HandsInView hands(game);
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd());
    game.RunSeconds(1);
    EXPECT_THAT(hands.Skins(), testing::ElementsAre("Gold"));
    EXPECT_FALSE(hands.SawTheHiddenHand());
}

TEST_P(EveryStation, StandsStillInAPauseAtAnyMomentAndThenWinsTheLevel) {
    TestStation game({.path = Path(), .bystander = false});
    ASSERT_TRUE(game.Bring());
    game.PlayPausing(game.GetStation().input, [&] { return !game.Helper().IsActive(); });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(game.RunUntil([&] { return game.Player().IsFinished(); }, 1));
}

TEST_P(EveryStation, LeavesNothingBehindWhenTheLevelRestartsMidScene) {
    // Seconds of play, cut short by the kill, and then frames after it: the scene, the kill and the end sequence.
    const std::pair<float, int> moments[] = {{0, 0}, {0.4f, 0}, {1.2f, 0}, {2.5f, 0}, {30, 1}, {30, 8}, {30, 40}};
    TestStation game({.path = Path(), .bystander = false});
    for (const auto& [seconds, framesAfterTheKill] : moments) {
        SCOPED_TRACE(testing::Message() << seconds << " s, " << framesAfterTheKill << " frames after the kill");
        ASSERT_TRUE(game.Bring());
        if (seconds > 0)
            std::ignore = game.Play(
                game.GetStation().input, [&] { return game.Victim().IsDead(); }, seconds);
        if (framesAfterTheKill > 0) {
            ASSERT_TRUE(game.Victim().IsDead());
            game.RunFrames(framesAfterTheKill);
        }
        if (!game.Flow().LevelRestart()) {
            // Only the way to the level-complete menu, which has a restart of its own, may refuse.
            EXPECT_TRUE(game.Player().IsFinished());
            break;
        }
        game.Settle();
        game.TapToPlay();
        ExpectThePlayerInControl(game);
    }
}

TEST_P(EveryStation, ShowsItsHintOnceTheViewHasSettledAndPutsItAwayWhenTheSceneEnds) {
    TestStation game({.path = Path()});
    if (game.GetStation().input == Input::None) return;  // It plays by itself.
    ASSERT_TRUE(game.Bring());
    // The player waits to be told what to do, as a newcomer does, while the view flies to the station.
    EXPECT_TRUE(game.AwaitAHint(5));
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_FALSE(game.HasAHintUp()) << "the hint outlives the scene";
}

TEST_P(EveryStation, PutsItsHintAwayOnceItsFigureIsDead) {
    TestStation game({.path = Path()});
    if (game.GetStation().input == Input::None) return;
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(game.GetStation().input, [&] { return game.Victim().IsDead(); }));
    // Its sign may take a moment to ease out, but no longer than the player takes to see that the figure is dead.
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.HasAHintUp()) << "the hint asks for more of a dead figure";
}

INSTANTIATE_TEST_SUITE_P(, EveryStation, testing::ValuesIn(StationTemplates()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace Varkel::Kolvark
