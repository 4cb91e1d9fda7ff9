/*
 * Plays the pit from bringing the victim to the end of the fatality, waiting at each stage for the
 * state that the next one needs. The time limits are built from the pit's own settings, so they
 * follow when its template is retuned.
 */
#include "fatalities/stations/tnt_pit.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(TNTPit, PullsTheCharacterInAndBlowsUpOnOneTap) {
    TestStation game({.path = "templates/stations/tnt_pit"});
    auto& pit = game.GetStation<TNTPit>();
    EXPECT_EQ(pit.RequiredCharacters(), 1);
    ASSERT_TRUE(game.Bring());
    EXPECT_EQ(pit.CharactersSoFar(), 1);
    EXPECT_LT(Distance(game.Victim().bodyReferences.Hip().Position(), pit.pullLocation->Position()), 1.5f);
    ASSERT_TRUE(
        game.RunUntil([&] { return !pit.GetDetonatorBox().OldHandParent.IsEmpty(); }, pit.handTravelTime + 0.5f));
    // Half a second without input proves that the hand's arrival alone sets nothing off.
    game.RunSeconds(0.5f);
    EXPECT_FALSE(pit.Detonated()) << "It waits for the tap.";
    game.TapOnce();
    ASSERT_TRUE(game.RunUntil([&] { return pit.Detonated(); }, pit.detonatorBoxArmWindingTime + 0.5f));
    // Every charge must go off, and the limit allows the longest delay for each of them.
    ASSERT_TRUE(game.RunUntil([&] { return pit.ExplosionsSoFar() == static_cast<int>(pit.tnts.size()); },
                              pit.maxDelay * pit.tnts.size() + 0.5f));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, pit.fatalityEndSequence.time + 1));
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_TRUE(pit.IsSpent());
}

}  // namespace
}  // namespace Varkel::Kolvark
