#include "support/play_area_view.h"
#include "hand/hand_game.h"

namespace Varkel::Kolvark {
namespace {

/// Nobody near the middle of the floor, and two far apart so that one death does not end the level.
constexpr const char* kFarEnemies = R"({
    "enemy": { "template": "templates/characters/enemy", "position": [-26, 0, 62] },
    "other": { "template": "templates/characters/enemy", "position": [26, 0, -12] } })";

/// The highest that the middle of the hand may come on the screen, from 0 at the bottom to 1 at the top, for the hand
/// and what it carries to keep clear of the hearts and counters along the top.
constexpr float kBelowTheCounters = 0.6f;

/// Turns to the right by a short drag, then holds the finger still: the hand flies straight on, off the floor's
/// right side and on toward its far corner, and the finger stays down.
void SteerOutwardAndHold(TestKolvark& game, PlayAreaView& view, float seconds) {
    game.Press();
    for (int frame = 0; frame < 12; ++frame) {
        game.finger.MoveBy({4, 0});
        view.Check(game);
    }
    view.Watch(game, seconds);
}

TEST(PlayAreaView, ShowsTheHandAndTheGroundPastTheEdgeAndLetsItFlyBack) {
    for (const float fps : {30.f, 60.f, 120.f}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        TestKolvark game(kFarEnemies);
        game.frameSeconds = 1 / fps;
        game.TapToPlay();
        game.RunSeconds(0.6f);
        PlayAreaView view;
        SteerOutwardAndHold(game, view, 7);
        EXPECT_TRUE(view.EverPastTheEdge()) << "The hand never got to an edge, so this shows nothing.";
        view.ExpectAlwaysShown();
        EXPECT_LT(view.Highest(), kBelowTheCounters) << "The view tipped down so far that the hand rose to the top.";
        EXPECT_TRUE(view.SteerBackToTheMiddle(game, 4)) << "It cannot be flown back over the floor.";
    }
}

TEST(PlayAreaView, ShowsTheHandWithTheGlovesAndNobodyInReachAndLetsItFlyBack) {
    for (const float fps : {30.f, 120.f}) {
        SCOPED_TRACE(testing::Message() << fps << " frames a second");
        HandGame game("{}", kFarEnemies);
        game.frameSeconds = 1 / fps;
        game.Choose(HandGame::kGloves);
        ASSERT_TRUE(game.Hand().EquippedWeapon());
        PlayAreaView view;
        game.Press();
        view.Watch(game, 7);  // Straight at the far edge, and on.
        EXPECT_TRUE(view.EverPastTheEdge());
        view.ExpectAlwaysShown();
        EXPECT_GE(view.LeastGround(), 0.2f) << "Past the edge the view looks down at the ground, not out at the sky.";
        EXPECT_TRUE(game.Hand().EquippedWeapon()) << "Nobody was in reach, so the gloves are still on.";
        EXPECT_TRUE(view.SteerBackToTheMiddle(game, 4));
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
