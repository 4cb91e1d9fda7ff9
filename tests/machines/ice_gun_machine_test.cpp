/*
 * Plays the ice gun station with a simulated finger and clock, and tells frozen parts by their
 * bodies having turned kinematic. One test counts parts against the time the trigger is held; the
 * other plays on to the shattering and hands the machine a second figure. The machine reference
 * points into game, so game has to be declared first.
 */
#include "machines/ice_gun_machine.h"

#include "characters/character/holdable_character.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class IceGunMachineTest : public testing::Test {
protected:
    IceGunMachineTest() { machine.freezingModule.freezeCooldown = 0; }

    static bool IsIce(Rigidbody& body) { return body.IsKinematic(); }
    // The limb must have a parent carrying a Rigidbody, as both pointers are followed unchecked.
    static Rigidbody& Above(Rigidbody& limb) { return *limb.GetTransform().Parent()->GetComponent<Rigidbody>(); }

    TestStation game{{.path = "templates/stations/ice_gun_machine"}};
    IceGunMachine& machine = game.GetStation<IceGunMachine>();
};

TEST_F(IceGunMachineTest, AHeldPressFreezesAPartAtOnceAndAnotherEveryHalfSecond) {
    ASSERT_TRUE(game.Bring());
    const CharacterBodyReferences& body = game.Victim().bodyReferences;
    game.Press();
    game.RunSeconds(0.2f);
    EXPECT_TRUE(IsIce(Above(body.RightLeg())));
    EXPECT_FALSE(IsIce(Above(body.LeftLeg())));

    game.RunSeconds(1);  // The left leg at 0.5 s, the hip (pinned already) at 1 s.
    EXPECT_TRUE(IsIce(Above(body.LeftLeg())));
    EXPECT_FALSE(IsIce(Above(body.RightArm())));

    game.finger.Up();
    game.RunSeconds(1);  // Letting go keeps the half second that had gathered.
    EXPECT_FALSE(IsIce(Above(body.RightArm())));
    game.Press();
    // 0.2 s is left over from the first 1.2 s, so 0.4 s more makes 0.6 s and passes one half
    // second; counted from zero it would not.
    game.RunSeconds(0.4f);
    EXPECT_TRUE(IsIce(Above(body.RightArm())));
    EXPECT_FALSE(IsIce(Above(body.Leftarm())));
}

TEST_F(IceGunMachineTest, ShattersTheFigureAwayAndTakesTheNextOne) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().GetSceneObject().IsDestroyed());
    EXPECT_EQ(machine.CurrentMode(), IceGunMachine::Mode::Freeze);
    EXPECT_FALSE(machine.visual->ActiveSelf());

    HoldableCharacter& next = game.Bystander();
    game.Grab(next);
    ASSERT_TRUE(game.RunUntil([&] { return game.Helper().IsActive(); }, 3));
    EXPECT_EQ(machine.Character(), &next);
    EXPECT_TRUE(machine.visual->ActiveSelf());
}

}  // namespace
}  // namespace Varkel::Kolvark
