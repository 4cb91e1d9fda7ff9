/*
 * Flies one hand through a bare arena, without a level or menus, and checks its speed, the limits
 * of its flight, grabbing and letting go, health and hiding. The tests set the hand's input or
 * call its modules directly, let the arena run for steps or seconds, and then read the body, the
 * joint and the status. The input stays in force until it is changed, so a hand flies on between
 * two checks. The ground in these tests ends 30 from the middle.
 */
#include "flow/items/item_set.h"
#include "flow/progress/a_game_progress.h"
#include "hand/status/hand_status_module.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/services/remote_values.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

using Mode = HoldableCharacter::Mode;
using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so hands, enemies and progress in the arena are
// not carried from one test to the next.
struct Hand : testing::Test {
    HandCharacter& Spawn(Vector3 position = {0, 4, -20}) {
        HandCharacter& hand = arena.SpawnHand(position);
        hand.StatusModule().SetActive(true);
        // Left on, the module would in time turn the hand to the last enemy by itself and spoil
        // the checks of direction.
        hand.pointModule.enable = false;
        return hand;
    }

    // Full press straight ahead plus the given steering. The input is not reset at the end, so the
    // hand keeps to this course in whatever the test runs next.
    void Steer(HandCharacter& hand, Vector2 steering, float seconds) {
        hand.input = {{steering, 1}, true};
        arena.RunSeconds(seconds);
    }

    /// Flies into an enemy who stands straight ahead.
    HoldableCharacter& Catch(HandCharacter& hand) {
        // Placed from where the hand is now, 5 ahead and at ground height, so a test may catch
        // again from another place.
        HoldableCharacter& enemy = arena.SpawnEnemy(WithY(hand.Body().Position(), 0) + kForward * 5.f);
        hand.input = {kForward, true};
        EXPECT_TRUE(arena.RunUntil([&] { return hand.joint.Holded() == &enemy; }, 2));
        hand.input.Reset();
        return enemy;
    }

    TestArena arena;
};

TEST_F(Hand, FliesAtTheSpeedThatThePressAsksFor) {
    // At a full speed of 13, an unpressed hand flies at 3.25, a hand steered fully to the side at
    // 10.4, and a pressed one without any movement stands.
    struct Case {
        HandCharacter::Input input;
        float speed;
    };
    for (const auto& [input, speed] : {Case{{kZero, true}, 0},
                                       {{kForward, false}, 13 * 0.25f},
                                       {{kForward, true}, 13},
                                       {{{1, 0, 1}, true}, 13 * 0.8f}}) {
        HandCharacter& hand = Spawn();
        hand.input = input;
        arena.RunSteps(1 + 25);
        EXPECT_NEAR(Length(hand.Body().Velocity()), speed, 0.01f);
        // Full steering to the side gives a yaw of 60 degrees, none gives 0.
        EXPECT_NEAR(EulerAngles(hand.Body().Rotation()).y, input.movement.x * 60, 3);
        // The hand of this case stays in the arena, so it is switched off and lifted to height
        // 100, out of the way of the next one, which starts at the same point.
        hand.SetInputHandlingDisabled(true);
        hand.Body().SetPosition({0, 100, 0});
    }
}

TEST_F(Hand, StaysOverTheGroundAndTurnsBackOverItPastItsEdge) {
    HandCharacter& hand = Spawn({0, 4, 0});
    Steer(hand, {0, 1}, 1.5f);
    EXPECT_NEAR(hand.Body().Position().y, hand.gameAreaChecker.localRadius, 0.15f);
    Steer(hand, {0, -1}, 0.5f);

    // Flown straight at the far edge and held so: it strays only so far past it, and then, rather than push at the
    // edge with the view on the sky, it turns back over the ground, whether it carries a weapon or not.
    hand.input = {{0, 0, 1}, true};
    float farthest = 0;
    // Looks after each physics step for six seconds, since the farthest point is passed on the way
    // and cannot be read from the end position.
    for (int step = 0; step * Time::PhysicsDelta() < 6; ++step) {
        arena.RunSteps(1);
        farthest = std::max(farthest, hand.Body().Position().z);
    }
    EXPECT_LE(farthest, 30 + hand.gameAreaChecker.groundRadius + 0.05f);
    // Without this the test would also pass for a hand that never came to the edge.
    EXPECT_GT(farthest, 30);
    EXPECT_LT(hand.GetTransform().Forward().z, -0.5f) << "It faces back over the ground.";
    EXPECT_LT(hand.Body().Position().z, 25) << "And it flies on.";
}

/// However high a player has steered it, the hand cannot pass over a standing enemy's head: flying at one grabs it.
TEST_F(Hand, FlownAsHighAsItGoesStillGrabsAnEnemyAhead) {
    HandCharacter& hand = Spawn({0, 4, -20});
    Steer(hand, {0, 1}, 1.5f);
    ASSERT_NEAR(hand.Body().Position().y, hand.gameAreaChecker.localRadius, 0.15f);
    // Spawned only after the climb, because the hand flies forward while it rises.
    HoldableCharacter& enemy = arena.SpawnEnemy(WithY(hand.Body().Position(), 0) + kForward * 8.f);
    hand.input = {kForward, true};
    EXPECT_TRUE(arena.RunUntil([&] { return hand.joint.Holded() == &enemy; }, 2));
}

TEST_F(Hand, PutDownFacingOffTheGroundTurnsBackOverIt) {
    struct Case {
        Vector3 position;
        float yaw;
        // The expected part of the direction along z, or along x in the case with a yaw of 90.
        float forwardZ;
    };
    // At z 27 facing the edge the hand is turned round, from 1 to -1. In the middle, or already
    // facing inward, it keeps its direction. The last case does the same at the edge along x.
    for (const Case& c : {Case{{0, 4, 27}, 0, -1}, {{0, 4, 0}, 0, 1}, {{0, 4, 27}, 180, -1}, {{27, 4, 0}, 90, -1}}) {
        SCOPED_TRACE(testing::Message() << c.position.x << " " << c.position.z << " " << c.yaw);
        HandCharacter& hand = Spawn(c.position);
        arena.RunSteps(2);
        hand.GetTransform().SetPose({c.position, Euler(0, c.yaw, 0)});
        hand.moveModule.UpdateDirection(hand);
        hand.gameAreaChecker.PutDown();
        const Vector3 forward = hand.Body().Rotation() * kForward;
        EXPECT_NEAR(c.yaw == 90 ? forward.x : forward.z, c.forwardZ, 0.01f);
        // Unpressed, it flies about 6.5 in two seconds, from 27 to 20.5 for instance, and so meets
        // no other edge that could turn it again.
        hand.input = {{0, 0, 1}, false};
        arena.RunSeconds(2);
        EXPECT_THAT(hand.GetTransform().Forward(), IsNear(forward, 0.01f)) << "It flies on the way it then faces.";
        hand.GetSceneObject().Destroy();
    }
}

TEST_F(Hand, CarriesWhatItTouchesClearOfTheGroundAndNothingElseMeanwhile) {
    HandCharacter& hand = Spawn();
    std::vector<bool> changes;
    hand.holdStateChanged.Add([&](Holdable&, bool held) { changes.push_back(held); });
    HoldableCharacter& enemy = Catch(hand);
    EXPECT_EQ(enemy.CurrentMode(), Mode::Carried);

    hand.GetSceneObject().SetLayer(hand.idleLayer);  // As if it could still bump into others.
    HoldableCharacter& other = arena.SpawnEnemy({0, 0, -8});
    Rigidbody& otherHead = other.bodyReferences.Head();
    // Hands over a touch of the second enemy's head directly. A hand that is already carrying must
    // refuse it and keep its load.
    EXPECT_FALSE(hand.TryHold({.collider = otherHead.GetComponent<Collider>(), .body = &otherHead}));
    EXPECT_EQ(hand.joint.Holded(), &enemy);
    Steer(hand, {0, 0}, 1);
    hand.GetSceneObject().SetLayer(hand.holdLayer);
    Steer(hand, {1, 0}, 3);
    EXPECT_EQ(other.CurrentMode(), Mode::Normal);
    EXPECT_GE(hand.Body().Position().y, hand.groundModule.minGroundDistance - 0.1f);
    // The point of the body by which it is held, in world space, must stay close to the hand.
    EXPECT_LT(
        Distance(hand.joint.ConnectedBody()->GetPose().TransformPoint(hand.joint.CurrentPiece().holdPose.position),
                 hand.Body().Position()),
        0.5f);

    // Body and piece are fetched while the joint still holds them, as the grabs after the release
    // need both.
    Rigidbody& body = *hand.joint.ConnectedBody();
    const Holdable::HoldPiece piece = hand.joint.CurrentPiece();
    hand.ReleaseObject();
    // The second release finds nothing to let go and must not report a change; the list at the end
    // has a single false.
    hand.ReleaseObject();
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_FALSE(hand.HoldPiece(enemy, piece, body, HandCharacter::JointMode::Default)) << "It rests first.";
    // Ends the rest after a release, so that the next refusal can come only from the filter.
    hand.ResetLastReleseTime();
    const EventToken filter = hand.shouldHold.Add([](Holdable&) { return false; });
    EXPECT_FALSE(hand.HoldPiece(enemy, piece, body, HandCharacter::JointMode::Default));
    hand.shouldHold.Remove(filter);
    EXPECT_TRUE(hand.HoldPiece(enemy, piece, body, HandCharacter::JointMode::Default));
    // The catch, one release and the last grab. Refused grabs leave no entry.
    EXPECT_THAT(changes, ElementsAre(true, false, true));
}

TEST_F(Hand, OpensAgainWhenItsLoadIsDestroyed) {
    HandCharacter& hand = Spawn();
    Catch(hand).GetSceneObject().Destroy();
    arena.RunSeconds(1);
    EXPECT_EQ(hand.GetSceneObject().GetLayer(), hand.idleLayer);
    // Back to the middle, so that the second enemy also stands well inside the edge of the ground.
    hand.Body().SetPosition({0, 4, 0});
    Catch(hand);
}

TEST_F(Hand, DropsALoadHeldTooLongAndIsKnockedBack) {
    HandCharacter& hand = Spawn();
    const HandStatusModule& status = hand.StatusModule();
    Catch(hand);
    // Stops 0.2 seconds short of the limit; the 0.6 seconds that follow lead 0.4 past it.
    arena.RunSeconds(status.holdDuration.Max() - 0.2f);
    ASSERT_TRUE(hand.joint.Holded() && status.CurrentlyActive());

    const float before = hand.Body().Position().z;
    arena.RunSeconds(0.6f);
    EXPECT_FALSE(hand.joint.Holded() || status.CurrentlyActive());
    EXPECT_EQ(status.CurrentHealth(), status.TotalHealht() - 1);
    EXPECT_LT(hand.Body().Position().z, before - 3);
}

TEST_F(Hand, DiesOnceAndComesToLieOnTheGround) {
    HandCharacter& hand = Spawn({0, 5, 0});
    Transform& attacker = SceneObject::Create().GetTransform();
    attacker.SetPosition({0, 0, 3});
    std::vector<bool> alive;
    hand.onDamaged.Add([&](HandCharacter&) { alive.push_back(hand.IsALive()); });
    // Health is 3, so the third blow kills. The fourth is still accepted, but raises neither a
    // damage event nor a second failure of the level.
    for (int blow = 0; blow < 4; ++blow) {
        EXPECT_TRUE(hand.Damage(attacker, 1, HandCharacter::kMeleeDamage));
        arena.RunFrames(3);
    }
    arena.RunSeconds(3);

    // The third entry is already false: the health is taken off before the event is raised.
    EXPECT_THAT(alive, ElementsAre(true, true, false));
    EXPECT_THAT(arena.context.events, ElementsAre("level_failedd"));
    EXPECT_NEAR(hand.Body().Position().y, 1, 0.4f);
    EXPECT_EQ(hand.animationModule.CurrentState(), AnimatorId("hitGround"));
}

TEST_F(Hand, KeepsItsWoundsOnlyWhenHealthPersistsAndItsShareThroughAnUpgrade) {
    Transform& attacker = SceneObject::Create().GetTransform();
    Spawn().Damage(attacker, 1, 0);
    // The wounded hand before it had 2 left, yet a new one starts with the full 3.
    EXPECT_EQ(Spawn().StatusModule().CurrentHealth(), 3);

    Engine::Get<RemoteValues>().Set("global_health_mode", true);
    Spawn().Damage(attacker, 1.5f, 0);
    HandCharacter& hand = Spawn();
    HandStatusModule& status = hand.StatusModule();
    EXPECT_EQ(status.CurrentHealth(), 1.5f);

    arena.context.GameProgressValue().GetQuantityItemSet(*status.incrementals).Set(HandStatusModule::kHealthUpgrade, 3);
    status.UpdateMaxValues(hand);
    // The upgrade raises the maximum from 3 to 6. The hand had 1.5 of 3, which is half, and so
    // gets 3 of 6.
    EXPECT_EQ(status.CurrentHealth(), 3);
    hand.Damage(attacker, 9, 0);
    // The blow of 9 leaves nothing to carry over, so the next hand starts with the least health
    // allowed.
    EXPECT_EQ(Spawn().StatusModule().CurrentHealth(), status.minStartingHealth);
    status.FillHealth(hand);
    EXPECT_EQ(Spawn().StatusModule().CurrentHealth(), 6);
}

TEST_F(Hand, TurnsToTheLastEnemyOnceAndNeverTakesItselfBackFromAStation) {
    // Spawned past the fixture's helper, which would switch the pointing off.
    HandCharacter& hand = arena.SpawnHand({0, 4, 0});
    arena.SpawnEnemy({25, 0, 0});
    MiniGameManager& stations = MiniGameManager::GetForPlayer(arena.Player());
    auto& station = arena.Add<MiniGameHelper>();
    stations.SetActiveSetup(station);
    hand.SetInputHandlingDisabled(true);
    arena.RunSeconds(hand.pointModule.pointPeriod + 0.5f);
    EXPECT_EQ(hand.animationModule.CurrentState(), AnimatorId("point"));
    // While a station is active the hand plays the gesture but does not turn.
    EXPECT_THAT(hand.GetTransform().Forward(), IsNear(kForward));

    // Leaving the station brings the turn to the enemy on the right, but input stays disabled
    // until someone else enables it.
    stations.SetActiveSetup(nullptr);
    EXPECT_THAT(hand.GetTransform().Forward(), IsNear(kRight, 0.1f));
    EXPECT_TRUE(hand.InputHandlingDisabled());

    hand.GetTransform().SetForward(kLeft);
    stations.SetActiveSetup(station);
    // Entering a station again must not repeat the turn.
    EXPECT_THAT(hand.GetTransform().Forward(), IsNear(kLeft));
}

TEST_F(Hand, HidesAndComesBackEvenHalfway) {
    HandCharacter& hand = Spawn();
    Transform& anchor = *hand.hideHandModule.animationAnchor;
    hand.SetHandVisible(false);
    arena.RunSeconds(0.1f);
    // Called while the hand is still on its way out, so showing has to start from halfway and
    // still end at the resting place.
    hand.SetHandVisible(true);
    arena.RunSeconds(1);
    EXPECT_TRUE(anchor.GetSceneObject().ActiveSelf());
    EXPECT_THAT(anchor.LocalPosition(), IsNear(kZero));
    hand.SetHandVisible(false);
    arena.RunSeconds(1);
    EXPECT_FALSE(anchor.GetSceneObject().ActiveSelf());
}

}  // namespace
}  // namespace Varkel::Kolvark
