/*
 * Checks that the toilet counts taps only once the head is in the bowl, and that a figure which
 * survives is let go and not caught again when it is carried back.
 */
#include "machines/toilet.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class ToiletTest : public testing::Test {
protected:
    TestStation game{{.path = "templates/stations/toilet"}};
    Toilet& toilet = game.GetStation<Toilet>();
};

TEST_F(ToiletTest, TapsCountOnlyOnceTheHeadIsInTheBowl) {
    ASSERT_TRUE(game.Bring());
    ASSERT_FALSE(toilet.IsHitting());
    game.TapOnce();
    EXPECT_EQ(toilet.Taps(), 0);
    ASSERT_TRUE(game.RunUntil([&] { return toilet.IsHitting(); }, 5));
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "the head is held in the bowl";
    game.TapOnce();
    EXPECT_EQ(toilet.Taps(), 1);
}

TEST_F(ToiletTest, ASurvivorGoesStunnedAndIsNotTakenAgainThoughTheToiletRearms) {
    HoldableCharacter& survivor = game.Victim();
    survivor.SetMaxHealth(2);
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_FALSE(survivor.IsDead());
    EXPECT_FALSE(survivor.AreLimbsHeld());
    EXPECT_EQ(survivor.CurrentMode(), HoldableCharacter::Mode::Normal);
    EXPECT_TRUE(survivor.ragdoll->Stunned());
    // Once the toilet is empty, a refusal below cannot be put down to it being occupied.
    ASSERT_TRUE(game.RunUntil([&] { return !toilet.HasCharacter(); }, 1));

    game.Grab(survivor);
    game.RunSeconds(0.5f);
    const Vector3 trigger = toilet.GetTransform().Position() + Vector3(0, 3, 0);
    // Without this distance check the test would also pass if the figure had just been held too
    // far away to be noticed.
    ASSERT_LT(Distance(survivor.bodyReferences.Hip().Position(), trigger), 7) << "It is carried inside the trigger.";
    EXPECT_FALSE(game.Helper().IsActive());
}

}  // namespace
}  // namespace Varkel::Kolvark
