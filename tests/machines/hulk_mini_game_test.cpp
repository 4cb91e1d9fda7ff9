/*
 * Drives a giant that swings its victim by the leg and smashes it on the ground, one smash for
 * each accepted tap. The fixture cuts the count to three, and the tests follow what hangs on the
 * last one: the mode completes on the tap, the blow lands when the smash ends, and the halved
 * physics step is given back later still. Victims with more health show what happens to a
 * survivor. The last test uses a gated variant that smashes by itself.
 */
#include "machines/hulk_mini_game.h"

#include "machines/gate/hulk_atm_cpi.h"
#include "platform/scene/scene_object.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/time.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

class HulkMiniGameTest : public StationFixture<HulkMiniGame> {
protected:
    // The extra text is pasted right behind the swingModule object, so it must be empty or begin
    // with a comma.
    explicit HulkMiniGameTest(std::string_view extra = "")
        : StationFixture("templates/stations/giant_smash",
                         ComponentKeys("HulkMiniGame", R"("swingModule": { "attackCount": 3 })" + std::string(extra))) {
    }

    void Swing() {
        // A failed assertion here leaves only this helper; the calling test carries on and fails
        // at its own checks.
        ASSERT_TRUE(game.Bring());
        ASSERT_TRUE(game.RunUntil([&] { return machine.CurrentMode() == HulkMiniGame::Mode::Swing; }, 3));
    }
    /// One tap, and the smash run out.
    void Smash() {
        game.TapOnce();
        game.RunSeconds(machine.swingModule.attackTime + 0.05f);
    }

    // Bound once the base has built the station, which is why it can be set up here.
    HulkMiniGame& machine = Station();
};

TEST_F(HulkMiniGameTest, SmashesLeftFirstAndIgnoresTapsDuringASmash) {
    Swing();
    EXPECT_EQ(machine.swingModule.CurrentAttackCount(), 0);
    game.TapOnce();
    EXPECT_EQ(machine.swingModule.CurrentAttackCount(), 1);
    EXPECT_EQ(machine.swingModule.Direction(), HulkMiniGame::SwingModule::AttackDirection::Left);
    EXPECT_FALSE(machine.swingModule.CanAttack());
    // Falls inside the first smash and is dropped, not saved: the count stays at 1, and the tap
    // after the smash brings it to 2, not 3.
    game.TapOnce();
    EXPECT_EQ(machine.swingModule.CurrentAttackCount(), 1);
    game.RunSeconds(machine.swingModule.attackTime);
    EXPECT_TRUE(machine.swingModule.CanAttack());
    game.TapOnce();
    EXPECT_EQ(machine.swingModule.CurrentAttackCount(), 2);
    EXPECT_EQ(machine.swingModule.Direction(), HulkMiniGame::SwingModule::AttackDirection::Right);
}

TEST_F(HulkMiniGameTest, TheLastSmashCompletesAtOnceAndItsBlowLandsWhenItEnds) {
    Swing();
    Smash();
    Smash();
    // The third of three. Mode and spent flag change with the tap itself, while the victim lives
    // until the smash has run its time.
    game.TapOnce();
    EXPECT_EQ(machine.CurrentMode(), HulkMiniGame::Mode::Complete);
    EXPECT_TRUE(machine.IsSpent());
    EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.Victim().IsDead());
    game.RunSeconds(machine.swingModule.attackTime + 0.05f);
    EXPECT_TRUE(game.Victim().IsDead());
    // The giant keeps the body on the swing, and nobody else is taken.
    EXPECT_TRUE(game.Victim().bodyReferences.RightLeg().IsKinematic());
    EXPECT_TRUE(game.Victim().AreLimbsHeld());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 5));
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
}

/// The hand, rested, touching the victim's hip as if it had flown into it.
bool TouchTheVictim(TestStation& game) {
    Rigidbody& hip = game.Victim().bodyReferences.Hip();
    // Without this the hand could refuse because it has just let go, and the refusal would say
    // nothing about the body.
    game.Hand().ResetLastReleseTime();
    return game.Hand().TryHold({.collider = hip.GetComponent<Collider>(), .body = &hip});
}

TEST_F(HulkMiniGameTest, TheHandThatComesBackCannotTakeTheBodyTheGiantSwings) {
    // The victim has to outlive the last blow, so that a refused hold is owed to the giant's grip
    // and not to the death.
    game.Victim().SetMaxHealth(2);
    Swing();
    Smash();
    Smash();
    game.TapOnce();
    ASSERT_EQ(machine.CurrentMode(), HulkMiniGame::Mode::Complete);
    EXPECT_FALSE(TouchTheVictim(game));
    game.RunSeconds(machine.swingModule.attackTime + 0.05f);
    ASSERT_FALSE(game.Victim().IsDead());
    EXPECT_FALSE(TouchTheVictim(game));
    EXPECT_EQ(game.Hand().joint.Holded(), nullptr);
}

TEST_F(HulkMiniGameTest, EachSmashHitsTheGround) {
    Swing();
    const auto& ground = *machine.swingModule.ground->GetComponent<HulkMiniGame::PlaneCollisionDetector>();
    Smash();
    // One smash may touch the ground more than once, so the second is only required to add to the
    // first one's count.
    const int left = ground.Impacts();
    EXPECT_GE(left, 1);
    Smash();
    EXPECT_GT(ground.Impacts(), left);
}

TEST_F(HulkMiniGameTest, HalvesTheStepForTheSwingAndGivesItBackASecondAfterTheLastSmash) {
    // Read before the swing begins, as the swing halves it.
    const float normal = Time::PhysicsDelta();
    Swing();
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal / 2);
    EXPECT_FLOAT_EQ(machine.swingModule.gameDeltaTime, normal / 2);
    Smash();
    Smash();
    game.TapOnce();
    // The halved step must still hold 0.9 s after the smash and be gone at 1.1 s, which puts the
    // change around the one-second mark.
    game.RunSeconds(machine.swingModule.attackTime + 0.9f);
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal / 2);
    game.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal);
}

TEST_F(HulkMiniGameTest, GivesTheStepBackWhenTheLevelRestartsMidSwing) {
    const float normal = Time::PhysicsDelta();
    Swing();
    game.TapOnce();
    // Makes sure that there is a changed step to give back. The step belongs to the whole engine
    // and not to the level, so a restart would not undo it by itself.
    ASSERT_LT(Time::PhysicsDelta(), normal);
    ASSERT_TRUE(game.Flow().LevelRestart());
    game.Settle();
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal);
}

class HulkMiniGameLetGo : public HulkMiniGameTest {
protected:
    // Opens with a comma because it continues the component's JSON behind the swingModule object.
    HulkMiniGameLetGo() : HulkMiniGameTest(R"(, "keepHold": false)") {}
};

TEST_F(HulkMiniGameLetGo, ASurvivorIsDroppedHalfASecondAfterTheLastSmash) {
    game.Victim().SetMaxHealth(2);
    Swing();
    Smash();
    Smash();
    game.TapOnce();
    Rigidbody& leg = game.Victim().bodyReferences.RightLeg();
    // Still held at 0.4 s and let go by 0.6 s, counted from the last tap, which puts the drop
    // around half a second.
    game.RunSeconds(0.4f);
    EXPECT_TRUE(leg.IsKinematic());
    EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "swung by one leg";
    game.RunSeconds(0.2f);
    EXPECT_FALSE(leg.IsKinematic());
    EXPECT_FALSE(game.Victim().AreLimbsHeld());
    EXPECT_FALSE(game.Victim().IsDead());
    EXPECT_TRUE(game.Victim().ragdoll->Stunned());
    // Once the giant has let go, the survivor is the hand's to take again.
    EXPECT_TRUE(TouchTheVictim(game));
}

}  // namespace
}  // namespace Varkel::Kolvark

namespace Varkel::Kolvark {
namespace {

TEST(HulkAtmCPITest, SmashesByItselfOnceAGapOfTriesHasOutlastedASmash) {
    TestStation game{{.path = "templates/stations/gated/giant_atm", .bystander = false}};
    auto& machine = game.GetStation<HulkAtmCPI>();
    // Exactly the price of one fatality, so that the gate can be paid.
    game.GiveBills(machine.atm->fatalityCost);
    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold, [&] { return machine.Gate().RealHand() != nullptr; }, 6));
    ASSERT_TRUE(game.RunUntil([&] { return machine.swingModule.CurrentAttackCount() == 1; }, 8));
    // Taken in the step where the first smash is counted, so the gap is measured from start to
    // start.
    const float first = Time::PhysicsNow();
    ASSERT_TRUE(game.RunUntil([&] { return machine.swingModule.CurrentAttackCount() == 2; }, 2));
    // Tries come every 0.3 s; the one at 0.3 s falls inside the 0.5 s smash, so the next one starts at 0.6 s.
    EXPECT_NEAR(Time::PhysicsNow() - first, 0.6f, 0.05f);
    // Kept from before the death, so that the wait does not have to ask the machine whom it holds.
    HoldableCharacter& victim = *machine.Character();
    ASSERT_TRUE(game.RunUntil([&] { return victim.IsDead(); }, 8));
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
    EXPECT_EQ(machine.atm->Screen(), ATMScreen::Base);
}

}  // namespace
}  // namespace Varkel::Kolvark
