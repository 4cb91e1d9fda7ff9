/*
 * Plays the run that can follow a level's last kill, in which the hand flies along a road and the
 * place where it stops multiplies the score. The run is reached by killing the level's one enemy,
 * either through the station or directly with Die(), followed by two steps for the game to react.
 * From there the tests hold the screen to reach the road and run to its end. Remote settings
 * decide whether the run takes place at all.
 */
#include "fatalities/run/end_sequence_component.h"

#include "characters/driver/ragdoll_character.h"
#include "hand/runner/runner_character.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/ragdoll/puppet.h"
#include "support/near.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

// Must match the z of the run's position in the level below, because objects and expected
// distances are placed from it.
constexpr float kRoadStart = 65;

/// A level with a saw, one enemy, and the run beyond its far edge.
class RunLevel : public TestStation {
public:
    explicit RunLevel(std::string remote = R"({ "end_seq_start_level": 1 })")
        : TestStation(
              {.path = "templates/stations/table_saw",
               .bystander = false,
               .components = R"("run": { "kind": "Piece", "piece": "levels/pieces/end_run", "position": [0, 0, 65] })",
               .remote = std::move(remote)}) {}

    // at(0) throws when the level has no run, so a broken set-up fails here.
    EndSequenceComponent::Data& Run() const {
        return *Player().AllComponentsOfType<EndSequenceComponent::Data>().at(0);
    }
    RunnerCharacter& Runner() const { return *Hand().GetComponent<RunnerCharacter>(); }
    bool RoadIsShown() const { return Run().InteractablesConfig()->ActiveSelf(); }

    /// Leaves nothing on the road but what the test puts there.
    void ClearRoad() const {
        // Only the children are switched off. The parent must stay as it is, because RoadIsShown()
        // reads it, and objects spawned later are not affected.
        for (Transform* thing : Run().InteractablesConfig()->GetTransform().Children()) {
            thing->GetSceneObject().SetActive(false);
        }
    }

    bool FlyToRoad() {
        return Play(
            Input::Hold, [this] { return Runner().IsRunning(); }, 3);
    }
    bool RunToEnd() {
        return Play(
            Input::Hold, [this] { return Player().IsFinished(); }, 12);
    }
};

TEST(EndRun, TakesOverOnlyWhenSwitchedOnAndFromItsStartLevel) {
    const std::pair<const char*, bool> cases[] = {{R"({ "end_seq_start_level": 1 })", true},
                                                  {R"({ "end_seq_start_level": 2 })", false},
                                                  {R"({ "end_seq_start_level": 1, "end_seq_enabled": 0 })", false}};
    for (const auto& [remote, runs] : cases) {
        RunLevel game(remote);
        EXPECT_FALSE(game.RoadIsShown());
        // One kill completes the level, so the single Die() below is enough to decide between the
        // run and the finish.
        EXPECT_EQ(game.Player().TotalChallenge(), 1);
        game.Victim().Die();
        game.RunSteps(2);
        EXPECT_EQ(game.RoadIsShown(), runs) << remote;
        // Exactly one of the two must happen: either the road appears and the level goes on, or
        // the level finishes without it.
        EXPECT_NE(game.Player().IsFinished(), runs) << remote;
    }
}

TEST(EndRun, FollowsTheLastStationAndMultipliesTheScoreWhereTheHandLetsGo) {
    RunLevel game;
    game.ClearRoad();
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Hold));
    game.RunSteps(3);
    // Taken after the kill and before the run, so that the multiplier is the only thing left to
    // change it.
    const float score = game.Player().Score();
    const Vector3 waiting = game.Hand().Body().Position();
    game.RunSeconds(1);
    EXPECT_THAT(game.Hand().Body().Position(), IsNear(waiting, 0.01f)) << "It flies only while the screen is held.";

    ASSERT_TRUE(game.FlyToRoad());
    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold, [&] { return game.Run().grindEffect.HasItem(); }, 2));
    ASSERT_TRUE(game.RunToEnd());
    // From about 4 along the road, 2.9 of height lasts 4.1 s, or 54 units: the sixth pad.
    EXPECT_NEAR(game.Hand().Body().Position().z, kRoadStart + 56, 3.9f);
    // Gives the score time to be multiplied after the level has finished.
    game.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(game.Player().Score(), score * 1.8f);
}

TEST(EndRun, DragsItsCharacterAlongInOnePieceFromTheFirstFrame) {
    RunLevel game;
    game.ClearRoad();
    game.Victim().Die();
    game.RunSteps(2);
    float widestGap = 0;
    int framesRunning = 0;
    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold,
        [&] {
            // Gaps are measured from the first frame on which the hand holds a character, which
            // can be before the run begins; a body torn apart by the sudden pull would show there
            // first.
            if (auto* dragged = dynamic_cast<HoldableCharacter*>(game.Hand().joint.Holded())) {
                for (const Muscle& muscle : dragged->ragdoll->puppet->Muscles()) {
                    // The root muscle has a negative parent index and no joint to a parent, so it
                    // has no gap to measure.
                    if (muscle.ParentIndex() >= 0) widestGap = std::max(widestGap, muscle.joint->Gap());
                }
            }
            // The count goes up only while the runner is running, so the check ends on the 61st
            // such frame.
            return game.Runner().IsRunning() && ++framesRunning > 60;
        },
        5));
    EXPECT_LT(widestGap, 0.03f * 5);
}

TEST(EndRun, APillLiftsTheHandOnceAndSpikesEndTheRun) {
    RunLevel game;
    game.ClearRoad();
    game.Spawn("templates/end_run/pill", Vector3(0, 1.4f, kRoadStart + 15));
    game.Spawn("templates/end_run/spikes", Vector3(0, 0, kRoadStart + 33));
    // Without sinking, the hand stays up until it meets the spikes, and the pill is the only thing
    // that changes its height.
    game.Run().characterSinkSpeed = 0;
    game.Victim().Die();
    const float score = game.Player().Score();

    ASSERT_TRUE(game.FlyToRoad());
    ASSERT_TRUE(game.RunToEnd());
    EXPECT_FLOAT_EQ(game.Runner().UpOffset(), 5.55f);
    EXPECT_FLOAT_EQ(game.Player().Score(), score * 1.4f);
}

TEST(EndRun, EmptiesAFullHandAndTurnsAnyGripIntoOneOnTheHead) {
    RunLevel game;
    game.Grab(game.Victim());
    game.Victim().Die();
    game.RunSteps(2);

    HoldableCharacter& straggler = *CharacterData::GetForPlayer(game.Player()).GetCharacters(2)->at(0);
    // Gripped by the shin, the character must end up held by the head, and the run must still
    // reach its end from there.
    game.Grab(straggler, "LeftShin");
    EXPECT_EQ(game.Hand().joint.ConnectedBody(), &straggler.bodyReferences.Head());
    EXPECT_TRUE(game.RunToEnd());
}

TEST(EndRun, AskedDuringAStationStartsOnceWhenThatEnds) {
    RunLevel game;
    game.Helper().SetActive(game.GetStation(), true);
    // The request is accepted while the station is still active, but the run has to wait until the
    // helper is free.
    ASSERT_TRUE(game.Game().handleEndSequence(game.Hand()));
    game.Helper().SetActive(game.GetStation(), false);
    game.RunSteps(2);
    ASSERT_TRUE(game.RoadIsShown());

    // Hidden by hand, so that a second start would show the road again. The station then begins
    // and ends once more, and the request already served must not be served twice.
    game.Run().SetActive(false);
    game.Helper().SetActive(game.GetStation(), true);
    game.Helper().SetActive(game.GetStation(), false);
    game.RunSteps(2);
    EXPECT_FALSE(game.RoadIsShown());
}

}  // namespace
}  // namespace Varkel::Kolvark
