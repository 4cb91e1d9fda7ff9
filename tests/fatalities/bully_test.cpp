/*
 * Checks that the bully smashes one door for each accepted tap, ignores taps during its cooldown,
 * and kills with the last door while the hand carries the victim up to the end.
 */
#include "fatalities/stations/bully.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class BullyTest : public testing::Test {
protected:
    // Each door has the whole leaf as its first child and the broken one as its second; both are
    // checked, so a door showing both or neither does not count as smashed.
    bool Smashed(int door) const {
        const Transform& leaf = *station.doors[door];
        return !leaf.GetChild(0).GetSceneObject().ActiveSelf() && leaf.GetChild(1).GetSceneObject().ActiveSelf();
    }

    TestStation game{{.path = "templates/stations/door_bully"}};
    Bully& station = game.GetStation<Bully>();
};

TEST_F(BullyTest, IgnoresTapsDuringTheCooldownThenSmashesADoorATapUntilTheLastKills) {
    ASSERT_TRUE(game.Bring());
    EXPECT_EQ(game.Victim().Carrier(), &game.Hand()) << "The hand keeps its character.";
    game.TapOnce();
    // Outlasts the cooldown, so a tap that had been stored would be counted by now.
    game.RunSeconds(station.hitModule.hitCooldown + 0.2f);
    EXPECT_EQ(station.CurrentTapCount(), 0) << "A tap in the cooldown is neither counted nor kept.";
    EXPECT_FALSE(Smashed(0));

    game.TapOnce();
    game.RunSteps(1);
    EXPECT_EQ(station.CurrentTapCount(), 1);
    EXPECT_TRUE(Smashed(0));
    EXPECT_FALSE(Smashed(1));
    EXPECT_FALSE(game.Victim().IsDead());

    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_TRUE(station.IsSpent());
    for (int door = 0; door < station.hitModule.tapCount; ++door) EXPECT_TRUE(Smashed(door)) << door;
    EXPECT_EQ(game.Victim().Carrier(), nullptr);
}

// Two taps need two doors and the list has one, so the station must fail while it is spawned, not
// at the second tap.
TEST(Bully, RefusesFewerDoorsThanTaps) {
    TestEngine engine;
    EXPECT_ANY_THROW(
        engine.Spawn(R"({ "components": { "Bully": { "hitModule": { "tapCount": 2 }, "doors": ["."] } } })"));
}

}  // namespace
}  // namespace Varkel::Kolvark
