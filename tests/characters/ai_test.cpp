/*
 * Runs an enemy's AI in a simulated arena and checks how it reacts to dangers, to hands in reach
 * and to the weapon it holds. The fixture spawns the enemy before the test body starts; its
 * helpers then add a danger sphere, a weapon, or a hand whose injuries are counted in `blows`. The
 * tests let simulated time pass and look at positions, animation and hits, with tolerances because
 * physics moves the bodies.
 */
#include "characters/ai/run_away_from_me.h"
#include "characters/weapons/melee_weapon.h"
#include "characters/weapons/throwable_weapon.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_arena.h"

namespace Varkel::Kolvark {
namespace {

class EnemyAi : public testing::Test, public TestArena {
protected:
    // Doubled braces come out of `fmt::format` as single ones. The body is kinematic so that the
    // danger stays where it is put.
    HoldableInfluencer& Danger(Vector3 position, int rank = 3, float radius = 12) {
        return Spawn<HoldableInfluencer>(
            fmt::format(
                R"({{ "body": {{ "isKinematic": true }}, "sphereCollider": {{ "radius": {}, "isTrigger": true }},
            "components": {{ "HoldableInfluencer": {{ "type": "Danger", "rank": {} }} }} }})",
                radius, rank),
            position);
    }

    template <class Weapon = BaseWeapon>
    Weapon& Arm(const std::string& name) {
        // Returns the weapon that the AI reports as its own, not the loaded template. The
        // reference cast throws if that weapon is not a `Weapon`.
        ai.SetWeapon(Assets::Load<BaseWeapon>("templates/characters/weapons/" + name));
        return dynamic_cast<Weapon&>(*ai.CurrentWeapon());
    }

    HandCharacter& Target(Vector3 position, float yaw) {
        HandCharacter& hand = SpawnHand(position, Euler(0, yaw, 0));
        // Only hands made here are counted; a test that gets its hand from `Grab` has to add this
        // handler itself.
        hand.onDamaged.Add([this](HandCharacter&) { ++blows; });
        return hand;
    }

    // The hip's place brought down to floor height, so that distances ignore how high the body
    // stands.
    Vector3 Feet() const { return WithY(enemy.ragdoll->HipPosition(), 0); }

    // Fields are initialised in the order written and `ai` is read from `enemy`, so `enemy` has to
    // come first.
    HoldableCharacter& enemy = SpawnEnemy();
    HoldableCharacterAI& ai = *enemy.AI();
    int blows = 0;
};

TEST_F(EnemyAi, FleesTheHighestDangerAndStopsWhenItIsSwitchedOff) {
    HoldableInfluencer& lesser = Danger({5, 2, 0}, 5, 25);
    HoldableInfluencer& greater = Danger({0, 2, 5}, 7, 25);
    RunSeconds(1.5f);
    // Straight away from the danger of rank 7. Had the one of rank 5 counted too, the path would
    // also bend towards negative x.
    EXPECT_THAT(Feet(), IsNear({0, 0, -7}, 2.5f));
    // The lesser danger does touch the enemy, so it was outranked and not merely out of range.
    EXPECT_EQ(lesser.GetCharacters(true).size(), 1u);

    greater.SetEnabled(false);
    lesser.SetEnabled(false);
    RunSeconds(0.6f);
    EXPECT_LT(Length(enemy.ragdoll->Velocity()), 0.5f);
    EXPECT_EQ(enemy.MoveSpeed(), Vector2(4));
    EXPECT_TRUE(lesser.GetCharacters(false).empty());

    // The enemy now stands some seven units back, inside the danger's sphere of 25 but outside an
    // enter radius of 3.
    lesser.enterRadius = 3;
    lesser.SetEnabled(true);
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.MoveInput(), Vector2(0)) << "touched, but too far to enter";
    lesser.enterRadius = kInfinity;
    RunSeconds(6);
    // The flight ends just beyond the sphere's radius of 25.
    EXPECT_NEAR(Distance(Feet(), {5, 0, 0}), 26, 1.5);
}

TEST_F(EnemyAi, FleesRoundAWallAndNeverOverTheEdge) {
    // The danger behind the enemy drives it straight at this wall, so getting past z 12 means
    // going round.
    Spawn(R"({ "boxCollider": { "size": [10, 8, 1] } })", {0, 4, 8});
    Danger({0, 2, -5}, 3, 100);
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 12; }, 8)) << testing::PrintToString(Feet());
    // The danger reaches 100 units, so the enemy is still being driven when it comes to the edge
    // and has to stop by itself.
    RunSeconds(20);
    EXPECT_FALSE(enemy.IsDead());
    EXPECT_GT(Length(Feet()), 22);
}

TEST_F(EnemyAi, ADazeHoldsItStillUntilTheLatestEndOrAGrab) {
    Danger({0, 2, 5});
    ai.ApplyStun(3);
    RunSeconds(1);
    ai.ApplyStun(1);
    RunSeconds(0.9f);
    EXPECT_THAT(Feet(), IsNear(kZero, 0.5f));
    EXPECT_TRUE(enemy.GetAnimator().CurrentState().IsName("daze"));
    EXPECT_EQ(enemy.GetAnimator().LayerWeight(1), 0);
    RunSeconds(1.2f);
    EXPECT_LT(Feet().z, -2);

    ai.ApplyStun(9);
    Grab(enemy.bodyReferences.Head());
    // Nine seconds cannot run out in one step, so it is the grab that ended the daze.
    RunSteps(1);
    EXPECT_FALSE(ai.IsStunned());
    EXPECT_EQ(enemy.GetAnimator().LayerWeight(1), 1);
}

TEST_F(EnemyAi, StrikesAHandInReachAndStandsItsGroundAgainstSmallDangers) {
    Arm("club");
    // Rank 2, well inside its radius. The danger put at the same spot further down differs only in
    // having rank 3, and that one makes the enemy run.
    HoldableInfluencer& danger = Danger({0, 2, 5}, 2);
    Target({4.5f, 4, 0}, -90);
    ASSERT_TRUE(RunUntil([&] { return blows == 1; }, 1));
    EXPECT_THAT(enemy.ragdoll->CharacterDirection(), IsNear(kRight, 0.1f));
    RunSeconds(3);
    EXPECT_EQ(blows, 1) << "the blow knocked the hand out of reach";
    EXPECT_THAT(Feet(), IsNear(kZero, 0.7f));

    danger.SetEnabled(false);
    Danger({0, 2, 5}, 3);
    RunSeconds(1.5f);
    EXPECT_LT(Feet().z, -3);
}

TEST_F(EnemyAi, ABlowMissesAHandThatHasLeftAndTheEnemyStopsTurning) {
    Arm("club");
    HandCharacter& hand = Target({0, 4, -5}, 0);
    // The hand is behind the enemy, which has begun to turn; it is flown out of reach before a
    // blow has landed.
    RunSeconds(0.15f);
    Fly(hand, {0, 4, -20}, 100);
    RunSeconds(1);
    EXPECT_EQ(blows, 0);
    EXPECT_EQ(enemy.TurnInput(), 0);
}

TEST_F(EnemyAi, APanAndItsPotFallAfterOneBlowAndTheRangeCircleGoes) {
    auto& pan = Arm<MeleeWeapon>("pan");
    RunSeconds(0.5f);
    EXPECT_GT(pan.headEquipment->GetTransform().Position().y, 4.5f);
    const auto& circle = *Player().GetTransform().FindDescendant("Range Circle Mesh")->GetComponent<MeshRenderer>();
    EXPECT_TRUE(circle.Enabled());
    EXPECT_EQ(circle.SharedMaterial()->GetVector("_Size").x, 6);

    Target({0, 4, 4.5f}, 180);
    RunSeconds(3);
    EXPECT_EQ(blows, 1);
    EXPECT_EQ(ai.CurrentWeapon(), nullptr);
    // The AI has let go of the pan, but the object lives on, so the reference can still be read.
    // The head piece has a transform of its own and is checked separately.
    EXPECT_NEAR(pan.GetTransform().Position().y, 0.5, 0.7);
    EXPECT_NEAR(pan.headEquipment->GetTransform().Position().y, 0.5, 0.7);
    EXPECT_FALSE(circle.Enabled());
}

TEST_F(EnemyAi, AVanishedEnemysWeaponFalls) {
    const BaseWeapon& ball = Arm("spike_ball");
    RunSeconds(0.5f);
    // The ball must go on simulating after its holder is deactivated, or it would stay at the
    // height where it was held.
    enemy.Die(/*deactivate=*/true);
    RunSeconds(1);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.55, 0.1);
}

TEST_F(EnemyAi, AThrowIsCaughtFromTheFrontAndSoonLetGo) {
    BaseWeapon& ball = Arm("spike_ball");
    // Turned by 180 degrees, the hand faces the thrower. The next test has the same setup with the
    // hand side on, and there the ball hurts.
    HandCharacter& hand = Target({0, 4, 15}, 180);
    ASSERT_TRUE(RunUntil([&] { return hand.joint.Holded() != nullptr; }, 3));
    RunSeconds(0.8f);
    EXPECT_THAT(ball.GetTransform().Position(), IsNear(hand.Body().Position(), 0.2f));
    RunSeconds(1);
    EXPECT_EQ(hand.joint.Holded(), nullptr);
    EXPECT_EQ(blows, 0);
}

TEST_F(EnemyAi, AThrowHurtsFromTheSide) {
    Arm("spike_ball");
    const HandCharacter& hand = Target({0, 4, 15}, 90);
    ASSERT_TRUE(RunUntil([&] { return blows > 0; }, 3));
    EXPECT_EQ(hand.joint.Holded(), nullptr);
}

TEST_F(EnemyAi, AFullHandNeitherCatchesNorIsHurt) {
    auto& ball = Arm<ThrowableWeapon>("spike_ball");
    // The prop is where the catching hand stood and is turned the same way, so the full hand is
    // what makes the difference.
    auto& prop =
        Spawn<Holdable>(R"({ "body": {}, "components": { "Holdable": { "holdPieces": [{ "transform": "." }] } } })",
                        {0, 4, 15}, Euler(0, 180, 0));
    HandCharacter& hand = Grab(*prop.GetComponent<Rigidbody>());
    hand.onDamaged.Add([this](HandCharacter&) { ++blows; });
    // Past z 17 the ball has gone by the hand at 15, so the missing blow is not just a throw that
    // has yet to arrive.
    ASSERT_TRUE(RunUntil([&] { return ball.GetTransform().Position().z > 17; }, 3));
    EXPECT_EQ(hand.joint.Holded(), &prop);
    EXPECT_EQ(blows, 0);
}

TEST_F(EnemyAi, KeepsItsBallWhileTheHandIsAboveTheLineOfFire) {
    auto& ball = Arm<ThrowableWeapon>("spike_ball");
    HandCharacter& hand = Target({0, 6, 4}, 90);
    RunSeconds(2);
    EXPECT_EQ(ball.CurrentState(), ThrowableWeapon::State::OnCharacter);
    EXPECT_THAT(ball.GetTransform().Position(), IsNear(enemy.bodyReferences.RightHand().Position(), 0.5f));
    // Brought down to the height and distance of the other throwing tests, the same hand does get
    // hit.
    Fly(hand, {0, 4, 15}, 30);
    EXPECT_TRUE(RunUntil([&] { return blows > 0; }, 4));
}

TEST_F(EnemyAi, TheHandsDangerZoneCanBeForcedOnAndWarnsOnce) {
    auto& fright = Spawn<RunAwayFromMe>(R"({ "extends": "templates/hand/hand",
        "components": { "RunAwayFromMe": { "character": ".", "characterDetector": "Scare", "enabledByDefault": false, "warningEffect": "templates/characters/alert" } },
        "children": { "Scare": "templates/characters/danger_zone" } })",
                                        {0, 5, 6});
    // The zone starts switched off, so the enemy must first stay put with the hand close by;
    // otherwise the flight below would prove nothing.
    RunSeconds(1);
    EXPECT_THAT(Feet(), IsNear(kZero, 0.3f));
    fright.SetForceEnabled(true);
    RunSeconds(0.2f);
    ASSERT_TRUE(fright.warningEffect.HasItem());
    EXPECT_EQ(fright.warningEffect.CurrentItem()->RunId(), 1);
    RunSeconds(1.5f);
    EXPECT_LT(Feet().z, -2);
}

}  // namespace
}  // namespace Varkel::Kolvark
