/*
 * Plays the dislike station, in which taps drop bursts of objects whose landings are counted as
 * hits. The fixture adds two waits: one for the state in which the tests start tapping, and one
 * for a tap in progress to finish. The tests check how the hand is hidden and returned, how
 * presses turn into bursts, what the first landing does to the phone, and that bursts stop after
 * enough have fallen. A variant lowers the required hits to one, so that the first landing is also
 * the last.
 */
#include "machines/dislike.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "machines/dislike_phone.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

using State = Dislike::State;

class DislikeTest : public StationFixture<Dislike> {
protected:
    explicit DislikeTest(std::string keys = {}) : StationFixture("templates/stations/dislike", std::move(keys)) {}

    // Reports success instead of asserting, so the calling test can stop at its own line if the
    // state is not reached within 5 seconds.
    bool Posing() {
        return game.RunUntil([&] { return Station().CurrentState() == State::Fatality; }, 5);
    }
    bool NoTapRunning() {
        return game.RunUntil([&] { return !Station().IsTapping(); }, 2);
    }
};

TEST_F(DislikeTest, PlayedToTheEndItKillsOnceAndGivesTheHandBackWhereItWas) {
    ASSERT_TRUE(game.Bring());
    HandCharacter& hand = game.Hand();
    EXPECT_FALSE(hand.GetSceneObject().ActiveSelf());
    // Taken while the hand is switched off, to be compared with its place when it returns.
    const Vector3 hidden = hand.GetTransform().Position();
    EXPECT_TRUE(game.Helper().IsActive());
    EXPECT_TRUE(Station().pointHandSkinManager->GetSceneObject().ActiveSelf());

    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());
    // Objects fall in bursts, so the count may pass the required number and need not equal it.
    EXPECT_GE(Station().HitCount(), Station().requiredHitNumber);
    ASSERT_TRUE(game.RunUntil([&] { return Station().IsSpent(); }, 3));
    EXPECT_TRUE(hand.GetSceneObject().ActiveSelf());
    EXPECT_LT(Distance(hand.GetTransform().Position(), hidden), 0.5f) << "The hand is not moved.";
    EXPECT_FALSE(hand.InputHandlingDisabled());
    EXPECT_FALSE(game.Helper().IsActive());
    EXPECT_FALSE(Station().holdHandSkinManager->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Station().pointHandSkinManager->GetSceneObject().ActiveSelf());
}

TEST_F(DislikeTest, AHeldFingerDropsOneBurstAndTapsDuringAPressDropNone) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(Posing());
    game.Press();
    game.RunSeconds(0.1f);
    // The size of a burst varies from 2 to 4, so the later checks compare with the number that
    // really fell.
    const int burst = Station().SpawnedCount();
    EXPECT_GE(burst, 2);
    EXPECT_LE(burst, 4);
    ASSERT_TRUE(Station().IsTapping());
    game.finger.Up();
    game.RunSeconds(0.05f);
    // This press begins while the first tap is still running, and it must be dropped and not
    // queued for later.
    game.Press();
    game.RunSeconds(0.05f);
    game.finger.Up();
    EXPECT_EQ(Station().SpawnedCount(), burst) << "The pointing hand was still on its way.";
    game.Press();
    game.RunSeconds(1);
    EXPECT_EQ(Station().SpawnedCount(), burst) << "Holding on is no second tap.";
    game.finger.Up();
}

TEST_F(DislikeTest, TheFirstLandingKnocksThePhoneAwayAndBurstsStopOnceEnoughHaveFallen) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(Posing());
    ASSERT_NE(Station().CharacterPhone(), nullptr);
    ASSERT_TRUE(NoTapRunning());
    game.TapOnce();
    ASSERT_TRUE(game.RunUntil([&] { return Station().HitCount() > 0; }, 3));
    EXPECT_EQ(Station().CharacterPhone(), nullptr);
    EXPECT_FALSE(game.Victim().IsDead());

    const int limit = Station().requiredHitNumber;
    while (Station().SpawnedCount() <= limit) {
        // A tap made while another is running drops nothing, so each round waits first; otherwise
        // the count might not grow.
        ASSERT_TRUE(NoTapRunning());
        game.TapOnce();
    }
    const int spawned = Station().SpawnedCount();
    EXPECT_LE(spawned, limit + 3) << "A burst overshoots by less than its size.";
    ASSERT_TRUE(NoTapRunning());
    // The wait before this tap rules out a tap still in progress as the reason why nothing falls,
    // which leaves the limit.
    game.TapOnce();
    EXPECT_EQ(Station().SpawnedCount(), spawned);
}

class DislikeOfOneHit : public DislikeTest {
protected:
    DislikeOfOneHit() : DislikeTest(R"("components": { "Dislike": { "requiredHitNumber": 1 } })") {}
};

TEST_F(DislikeOfOneHit, TheFirstLandingKillsAndStillKnocksThePhoneAway) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(Posing());
    game.TapOnce();
    // A single landing has to do two things here, killing the victim and knocking the phone away;
    // neither may skip the other.
    ASSERT_TRUE(game.RunUntil([&] { return Station().HitCount() > 0; }, 3));
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_EQ(Station().CharacterPhone(), nullptr);
}

}  // namespace
}  // namespace Varkel::Kolvark
