#include "fatalities/stations/highway.h"
#include "fatalities/stations/highway_cpi.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

TEST(Highway, ForgetsACarThatHitAfterTheFinishWhenTheNextCharacterComes) {
    TestStation game({.path = "templates/stations/highway"});
    auto& road = game.GetStation<Highway>();
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());

    road.SignalCollision(road.GetTransform().Position());  // A car that touched a body after the end.
    auto& next = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kLeft * 6.5f);
    game.Grab(next);
    ASSERT_TRUE(game.RunUntil([&] { return game.Helper().IsActive(); }, 3));
    game.RunSteps(2);
    EXPECT_EQ(road.RemainingHits(), road.hitCountToKill);
}

TEST(Highway, RefusesSpawnTimesThatMakeNoSense) {
    Highway::SpawnMechanics spawns{.firstSpawnDelay = 1, .firstSpawnDelayDeviation = 2};
    EXPECT_THROW(spawns.Check(), ArgumentError);
    spawns = {.delayBetweenSpawns = -1};
    EXPECT_THROW(spawns.Check(), ArgumentError);
    Highway::CarMechanics cars{.carBaseSpeed = 0.1f, .carBaseSpeedDeviation = 0.2f};
    EXPECT_THROW(cars.Check(), ArgumentError);
    cars = {.carBaseSpeed = 0.3f, .carBaseSpeedDeviation = 0};
    EXPECT_NO_THROW(cars.Check());
}

TEST(Traffic, KillsWhoeverStandsInALane) {
    TestKolvark game(R"({ "traffic": { "template": "templates/hazards/traffic", "position": [0, 0, 30] },
                          "walker": { "template": "templates/characters/enemy", "position": [-2.1, 0, 36] },
                          "bystander": { "template": "templates/characters/enemy", "position": [14, 0, 36] } })");
    auto& walker = game.Get<HoldableCharacter>("walker");
    ASSERT_TRUE(game.RunUntil([&] { return walker.IsDead(); }, 8));
    EXPECT_FALSE(game.Get<HoldableCharacter>("bystander").IsDead());
}

// The hand carries a load no lower than its least height above the ground, so the traffic's vehicles have to reach
// up to a figure that dangles there; the car that kills it knocks it out of the hand.
TEST(Traffic, KnocksACarriedFigureOutOfTheHand) {
    TestKolvark game(R"({ "traffic": { "template": "templates/hazards/traffic", "position": [0, 0, 30] },
                          "victim": { "template": "templates/characters/enemy", "position": [-12, 0, 40] },
                          "bystander": { "template": "templates/characters/enemy", "position": [14, 0, 10] } })");
    game.TapToPlay();
    HandCharacter& hand = game.Hand();
    auto& victim = game.Get<HoldableCharacter>("victim");
    Rigidbody& hip = victim.bodyReferences.Hip();
    hand.Body().SetPosition(hip.Position());
    hand.ResetLastReleseTime();
    ASSERT_TRUE(hand.HoldPiece(victim, victim.FindPiece(hip), hip, HandCharacter::JointMode::Default));
    // Over the lane whose cars come towards it, as high as a loaded hand goes.
    hand.Body().SetPosition({-2.1f, hand.groundModule.minGroundDistance, 40});

    ASSERT_TRUE(game.RunUntil([&] { return victim.IsDead(); }, 6));
    EXPECT_EQ(hand.joint.Holded(), nullptr);
    EXPECT_FALSE(game.Get<HoldableCharacter>("bystander").IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
