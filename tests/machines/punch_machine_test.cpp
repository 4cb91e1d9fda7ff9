/*
 * Exercises two punching stations: one struck by the player's taps and one that strikes by itself
 * once its payment is made. In the first, Hang brings the figure into the grip and PunchOnce runs
 * a strike from tap to rest, so the tests can count strikes from a known state. Death is tied to
 * the last fist coming back, not to the last tap, and the tests check both sides of that moment. A
 * separate measurement follows the gap in the neck while the head settles in the grip.
 */
#include "machines/punch_machine.h"

#include "machines/gate/punch_machine_atm.h"
#include "platform/physics3d/collider.h"
#include "platform/scene/scene_object.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/base/errors.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/hinge_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "support/station_fixture.h"

namespace Varkel::Kolvark {
namespace {

class PunchMachineTest : public StationFixture<PunchMachine> {
protected:
    // The extra keys are pasted straight behind the closing brace of punchModule, so they must
    // begin with a comma, as in , "keepHold": false. Three punches make the third tap the last.
    explicit PunchMachineTest(std::string_view extra = "")
        : StationFixture(
              "templates/stations/punch_machine",
              ComponentKeys("PunchMachine", R"("punchModule": { "maxPunchCount": 3 })" + std::string(extra))) {}

    // The joint marks the end of the pull: the limbs are held on the way in and released once it
    // exists. The punching tests start from there.
    void Hang() {
        ASSERT_TRUE(game.Bring());
        EXPECT_TRUE(game.Victim().AreLimbsHeld()) << "the head is pulled into the grip";
        ASSERT_TRUE(game.RunUntil([&] { return machine.holdModule.HasJoint(); }, 3));
        EXPECT_FALSE(game.Victim().AreLimbsHeld()) << "hanging from the hinge, the figure is its own again";
    }
    /// One tap, and the strike run out.
    void PunchOnce() {
        game.TapOnce();
        ASSERT_TRUE(game.RunUntil([&] { return !machine.punchModule.IsPunching(); }, 3));
    }

    PunchMachine& machine = Station();
};

TEST_F(PunchMachineTest, TheFistsTakeTurnsBeginningWithTheSecond) {
    Hang();
    EXPECT_FALSE(machine.punchModule.IsPunching());
    int last = machine.punchModule.LastPunch();
    // Index 0 stands as the last punch before there has been one, so the first strike has to come
    // from another fist.
    EXPECT_EQ(last, 0);
    for (int i = 0; i < 2; ++i) {
        PunchOnce();
        EXPECT_NE(machine.punchModule.LastPunch(), last);
        last = machine.punchModule.LastPunch();
    }
    EXPECT_EQ(machine.punchModule.PunchCount(), 2);
}

TEST_F(PunchMachineTest, TheBlowComesWhenTheLastFistIsBackAtRest) {
    Hang();
    PunchOnce();
    PunchOnce();
    game.TapOnce();
    // The third strike sets isFinished while the fist is still moving; the kill waits for
    // IsPunching to fall, so the figure must still be alive here.
    ASSERT_TRUE(game.RunUntil([&] { return machine.punchModule.isFinished; }, 3));
    EXPECT_FALSE(game.Victim().IsDead());
    EXPECT_TRUE(machine.punchModule.IsPunching());
    ASSERT_TRUE(game.RunUntil([&] { return !machine.punchModule.IsPunching(); }, 3));
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_TRUE(machine.IsSpent());
    EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
    EXPECT_TRUE(game.Helper().IsActive());
    game.RunSeconds(1.1f);
    EXPECT_FALSE(game.Helper().IsActive());
    EXPECT_FALSE(game.Hand().InputHandlingDisabled());
}

class PunchMachineLetGo : public PunchMachineTest {
protected:
    PunchMachineLetGo() : PunchMachineTest(R"(, "keepHold": false)") {}
};

TEST_F(PunchMachineLetGo, ASurvivorIsDroppedFromTheGripStunned) {
    game.Victim().SetMaxHealth(2);
    Hang();
    ASSERT_TRUE(game.PlayToEnd());
    HoldableCharacter& survivor = game.Victim();
    EXPECT_FALSE(survivor.IsDead());
    EXPECT_TRUE(survivor.ragdoll->Stunned());
    EXPECT_EQ(survivor.bodyReferences.Head().GetSceneObject().GetComponent<HingeJoint>(), nullptr);
}

TEST_F(PunchMachineTest, OneFistIsRefused) {
    // A copy is shrunk, so the machine keeps its full set of fists.
    PunchMachine::PunchModule module = machine.punchModule;
    module.punchBodies.resize(1);
    EXPECT_THROW(module.Init(machine), ArgumentError);
}

TEST(PunchMachineAtmTest, StrikesByItselfAfterThePaymentAndGivesTheHandBackAtItsExit) {
    TestStation game{{.path = "templates/stations/gated/punch_atm", .bystander = false}};
    auto& machine = game.GetStation<PunchMachineATM>();
    HoldableCharacter& victim = *machine._chr;
    // Until the payment the figure hangs limp, its driver off.
    game.RunSeconds(0.1f);
    EXPECT_FALSE(victim.ragdoll->Enabled());
    ASSERT_TRUE(game.RunUntil([&] { return machine.holdModule.HasJoint(); }, 3));
    HandCharacter& hand = game.Hand();
    game.GiveBills(machine._atm->fatalityCost);
    ASSERT_TRUE(game.Play(
        TestStation::Input::Hold, [&] { return machine.Gate().RealHand() != nullptr; }, 6));
    // Having the hand in the gate is not enough to start: the figure stays limp and unpunched
    // until AtmEnter turns true.
    EXPECT_FALSE(machine.punchModule.IsPunching());
    EXPECT_FALSE(victim.ragdoll->Enabled());
    ASSERT_TRUE(game.RunUntil([&] { return machine.AtmEnter(); }, 4));
    EXPECT_TRUE(victim.ragdoll->Enabled()) << "Busy in the machine's hands, the figure is driven again.";
    // The first strike comes a fifth of a second after the hand-over.
    game.RunSeconds(0.15f);
    // No strike at 0.15 s and one at 0.25 s bracket the fifth of a second.
    EXPECT_FALSE(machine.punchModule.IsPunching());
    game.RunSeconds(0.1f);
    EXPECT_TRUE(machine.punchModule.IsPunching());
    EXPECT_TRUE(machine.atmCollider->Enabled());
    ASSERT_TRUE(game.RunUntil([&] { return machine.punchModule.isFinished; }, 15));
    // The collider is on while strikes are coming and must be off as soon as isFinished is set.
    EXPECT_FALSE(machine.atmCollider->Enabled());
    ASSERT_TRUE(game.RunUntil([&] { return victim.IsDead(); }, 3));
    EXPECT_NEAR(Distance(hand.GetTransform().Position(), machine.afterHandPos->Position()), 0, 1);
    EXPECT_FALSE(hand.InputHandlingDisabled());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 4));
}

/// The widest gap in the neck of a figure, in units.
float NeckGap(HoldableCharacter& figure) {
    const Rigidbody& head = figure.bodyReferences.Head();
    for (const Muscle& muscle : figure.ragdoll->puppet->Muscles()) {
        // The head's muscle is found by the address of its body; a muscle without a joint is
        // passed over, since it has no gap to measure.
        if (muscle.body.Get() == &head && muscle.joint) return muscle.joint->Gap();
    }
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded and 0
    // is returned.
    ADD_FAILURE() << "the head has no joint";
    return 0;
}

TEST_F(PunchMachineTest, TheHeadReachesTheGripWithItsNeckClosed) {
    // Put down at the grip from as far as a third of a unit, the head would open the neck that far.
    ASSERT_TRUE(game.Bring());
    HoldableCharacter& victim = game.Victim();
    float widest = 0;
    ASSERT_TRUE(game.RunUntil([&] { return machine.holdModule.HasJoint(); }, 3));
    for (int frame = 0; frame < 30; ++frame) {
        // Measured before the frame runs, so the state in which the joint appeared counts too.
        widest = std::max(widest, NeckGap(victim));
        game.RunFrame();
    }
    EXPECT_LT(widest, 0.05f);
}

}  // namespace
}  // namespace Varkel::Kolvark
