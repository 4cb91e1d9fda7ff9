/*
 * Follows the broken bottle through its two uses: the first blow kills a victim and leaves only
 * the neck, and the neck then stabs a second one. The victims are told apart by address through
 * Character(), and their mode shows whether the bottle still has hold of them: Busy while it does,
 * Normal once they are let go.
 */
#include "fatalities/props/broken_bottle.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station_prop.h"

namespace Varkel::Kolvark {
namespace {

class BrokenBottleTest : public testing::Test {
protected:
    TestStationProp game{"broken_bottle"};
    BrokenBottle& bottle = game.Prop<BrokenBottle>();
    HoldableCharacter& victim = game.Victim();

    /// An enemy right where the bottle reaches.
    HoldableCharacter& SpawnInReach() {
        // The detector's position is brought down to height 0 and moved half a unit forward, so
        // the enemy stands on the ground and not in the air beside the bottle.
        const Vector3 reach = bottle.characterDetector->GetTransform().Position();
        return game.Spawn<HoldableCharacter>("templates/characters/enemy", WithY(reach, 0) + kForward * 0.5f);
    }
};

TEST_F(BrokenBottleTest, LetsTheFirstVictimGoWhenASecondTakesItsPlaceBeforeTheBlow) {
    game.PickUp();
    ASSERT_TRUE(game.FlyUntil([&] { return bottle.Character() == &victim; }, 6));
    ASSERT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Busy);
    // This has to come before the blow, while the first victim is held but unhurt.
    HoldableCharacter& second = SpawnInReach();
    ASSERT_TRUE(game.RunUntil([&] { return bottle.Character() == &second; }, 1));
    EXPECT_EQ(victim.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_FALSE(victim.IsDead());
}

TEST_F(BrokenBottleTest, SmashesOneAndStabsAnotherWhoRunsUntilTheNeckCatchesThem) {
    game.PickUp();
    ASSERT_TRUE(game.FlyUntil([&] { return bottle.CurrentState() == BrokenBottle::State::Broken; }, 6));
    EXPECT_TRUE(victim.IsDead());
    EXPECT_FALSE(bottle.wholeBottle->ActiveSelf());
    EXPECT_TRUE(bottle.topOfBottle->ActiveSelf());
    // The first kill's mini-game must be over before the next enemy appears, or the wait for the
    // helper at the end could be met by the wrong one.
    ASSERT_TRUE(game.RunUntil([&] { return !bottle.Helper().IsActive(); }, 3));

    HoldableCharacter& second = SpawnInReach();
    ASSERT_TRUE(game.RunUntil([&] { return bottle.Character() == &second; }, 1));
    ASSERT_TRUE(game.RunUntil([&] { return second.CurrentMode() == HoldableCharacter::Mode::Normal; }, 2));
    EXPECT_FALSE(second.IsDead()) << "Stabbed, it runs.";
    // The stab alone does not kill; the second victim dies by the time the bottle is Throwed,
    // after which the hand is empty.
    ASSERT_TRUE(game.RunUntil([&] { return bottle.CurrentState() == BrokenBottle::State::Throwed; }, 8));
    EXPECT_TRUE(second.IsDead());
    ASSERT_TRUE(game.RunUntil([&] { return !bottle.Helper().IsActive(); }, 3));
    EXPECT_EQ(game.Hand().joint.Holded(), nullptr);
    EXPECT_FALSE(bottle.CanBeHolded());
}

}  // namespace
}  // namespace Varkel::Kolvark
