/*
 * Pulls limbs off a victim on the rack and checks when a pull counts, which limb comes next and
 * what is left as it was afterwards. A limb has to be targeted before a press can work on it, so
 * the tests wait for that first. The count of broken limbs is the measure of progress, and the
 * fourth one brings death and the end of the station.
 */
#include "fatalities/stations/tearing_off_limbs.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class TearingRack : public testing::Test {
protected:
    const TearingOffLimbs::TearingModule& Module() const { return rack.tearingModule; }
    bool Targeted() const { return Module().TargetedLimb() != nullptr; }
    // Lifts the finger and runs two more steps, so that the release is noticed before a following
    // press.
    void Hold(float seconds) {
        game.Press();
        game.RunSeconds(seconds);
        game.finger.Up();
        game.RunSteps(2);
    }

    TestStation game{{.path = "templates/stations/tearing_off_limbs"}};
    TearingOffLimbs& rack = game.GetStation<TearingOffLimbs>();
    // Read from the rack, so it has to be declared after it.
    float breakTime = rack.tearingModule.springJointProperties.jointBreakTime;
};

TEST_F(TearingRack, StartsAPullOverWhenTheFingerIsLifted) {
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.RunUntil([&] { return Targeted(); }, 2));
    Hold(breakTime * 0.7f);
    // Two pulls of 0.7 add up to 1.4 break times. A pull that carried on where the last one ended
    // would have torn the limb.
    Hold(breakTime * 0.7f);
    EXPECT_EQ(Module().BrokenLimbs(), 0);
    Hold(breakTime + 0.1f);
    EXPECT_EQ(Module().BrokenLimbs(), 1);
}

TEST_F(TearingRack, TearsEachLimbOnceKillsWithTheFourthAndGivesTheHandBackAsItWas) {
    const Vector3 handScale = game.Hand().GetTransform().LocalScale();
    ASSERT_TRUE(game.Bring());
    const Transform& headPose = *Module().headPose;
    std::vector<const Rigidbody*> torn;
    while (Module().BrokenLimbs() < 4) {
        ASSERT_TRUE(game.RunUntil([&] { return Targeted(); }, 2));
        const Rigidbody* limb = Module().TargetedLimb();
        // The limb must not be among those already torn, which is why it is added to the list only
        // afterwards.
        EXPECT_EQ(std::ranges::count(torn, limb), 0);
        torn.push_back(limb);
        const int before = Module().BrokenLimbs();
        game.Press();
        ASSERT_TRUE(game.RunUntil([&] { return Module().BrokenLimbs() > before; }, 2));
        game.finger.Up();
        EXPECT_NEAR(Distance(game.Victim().bodyReferences.Head().Position(), headPose.Position()), 0, 0.5f);
    }
    EXPECT_TRUE(game.Victim().IsDead());
    game.RunSeconds(0.6f);
    EXPECT_NEAR(Distance(game.Victim().bodyReferences.Head().Position(), headPose.Position()), 0, 0.5f)
        << "Still held a moment after the death.";
    EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 1));
    EXPECT_LT(Distance(game.Hand().GetTransform().LocalScale(), handScale), 1e-4f);
}

}  // namespace
}  // namespace Varkel::Kolvark
