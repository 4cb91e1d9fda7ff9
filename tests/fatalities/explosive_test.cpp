/*
 * Checks when an exploding station takes a carried character out of the hand, and whom its blast
 * kills. The fixture puts one station into a level, and the tests steer the hand by writing its
 * body's position. They take the station off screen by nulling its visibility reference and bring
 * it back by restoring that reference. Each test has a fixture of its own, so a spent station does
 * not carry over.
 */
#include "fatalities/stations/explosive.h"

#include "characters/character/holdable_character.h"
#include "fatalities/props/visibility.h"
#include "minigame/mini_game_helper.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class ExplosiveTest : public testing::Test {
protected:
    /// Puts the hand down at `point`, where it hovers, its character with it.
    void MoveHandTo(Vector3 point) {
        game.Hand().Body().SetPosition(point);
        game.RunSeconds(0.5f);
    }

    TestStation game{{.path = "templates/stations/explosive"}};
    // Declared after the game, since members are initialised in this order and the reference is
    // taken out of it.
    Explosive& station = game.GetStation<Explosive>();
};

TEST_F(ExplosiveTest, TakesTheCharacterOutOfTheHandOnlyOnScreen) {
    const Ref<Visibility> onScreen = station.visibility;
    station.visibility = nullptr;
    game.Grab(game.Victim());
    MoveHandTo(TestStation::kPlace + Vector3{2, 4, 2});
    EXPECT_EQ(game.Victim().Carrier(), &game.Hand()) << "Off screen, it lets the hand be.";
    station.visibility = onScreen;
    // The hand has not moved since the last check, so only the change of visibility can cause the
    // release.
    game.RunSteps(2);
    EXPECT_EQ(game.Victim().Carrier(), nullptr);
}

TEST_F(ExplosiveTest, DoesNotPullACharacterCarriedThroughOffScreenOutOfTheHandLater) {
    const Ref<Visibility> onScreen = station.visibility;
    station.visibility = nullptr;
    game.Grab(game.Victim());
    MoveHandTo(TestStation::kPlace + Vector3{2, 4, 2});
    ASSERT_EQ(game.Victim().Carrier(), &game.Hand());
    MoveHandTo(TestStation::kPlace + Vector3{0, 5, -16});
    ASSERT_EQ(game.Victim().Carrier(), &game.Hand());

    game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + Vector3{2, 0, -3});
    station.visibility = onScreen;
    game.RunSeconds(1);
    // Without this, the two checks below would also pass for a station that is still off screen.
    ASSERT_TRUE(station.visibility->IsVisible());
    EXPECT_EQ(game.Victim().Carrier(), &game.Hand());
    EXPECT_FALSE(station.IsSpent());
}

TEST_F(ExplosiveTest, BlowsUpWhoeverStandsNearWithTheVictim) {
    auto& nearby = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + Vector3{-3, 0, 2});
    ASSERT_TRUE(game.Bring());
    EXPECT_TRUE(station.IsSpent());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_TRUE(nearby.IsDead());
    EXPECT_FALSE(station.gasCanister->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.Bystander().IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
