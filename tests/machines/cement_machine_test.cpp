/*
 * Plays the cement station through its pouring and breaking stages and checks the pieces, the
 * victim and the hand. The fixture brings the hand in, waits for the cement to set and counts the
 * pieces whose bodies have been released. One test follows the taps piece by piece; the other
 * plays on to see what remains once the hand has come back.
 */
#include "machines/cement_machine.h"

#include "support/near.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class CementMachineTest : public testing::Test {
protected:
    void PourUntilSet() {
        ASSERT_TRUE(game.Bring());
        game.TapOnce();  // Too early to count.
        ASSERT_TRUE(game.RunUntil([&] { return machine.CurrentMode() == CementMachine::Mode::Break; }));
    }

    /// The loose pieces' places among the block's children, which the template lists from the top down.
    std::vector<int> LoosePieces() const {
        std::vector<int> loose;
        for (const Transform* piece : block.Children()) {
            // A piece that is still held has a kinematic body, so a non-kinematic one has been
            // broken loose.
            if (!piece->GetComponent<Rigidbody>()->IsKinematic()) loose.push_back(piece->SiblingIndex());
        }
        return loose;
    }

    TestStation game{{.path = "templates/stations/cement_machine"}};
    CementMachine& machine = game.GetStation<CementMachine>();
    Transform& block = machine.breakingModule.breakableCement->GetTransform();
};

TEST_F(CementMachineTest, EachTapBreaksItsShareFromTheTopAndTheLastBringsDownTheRest) {
    machine.breakingModule.tapCount = 3;  // Of 16 pieces: five a tap, and one over.
    // Lifts the last listed piece above the others. It must then break with the first tap, in
    // place of piece 4, which shows that height decides and not the order of the children.
    block.GetChild(15).Translate(kUp * 10.f, Space::World);
    PourUntilSet();
    EXPECT_FALSE(machine.breakingModule.nonBreakableCement->ActiveSelf());
    EXPECT_THAT(LoosePieces(), testing::IsEmpty());

    // Holding for half a second must count as one tap, so five pieces come loose and not more.
    game.Press();
    game.RunSeconds(0.5f);
    game.finger.Up();
    EXPECT_THAT(LoosePieces(), testing::ElementsAre(0, 1, 2, 3, 15));
    game.TapOnce();
    EXPECT_THAT(LoosePieces(), testing::SizeIs(10));
    EXPECT_FALSE(game.Victim().IsDead());
    game.TapOnce();
    EXPECT_THAT(LoosePieces(), testing::SizeIs(16));
    EXPECT_TRUE(game.Victim().IsDead());
}

TEST_F(CementMachineTest, LeavesAStatueAndSendsTheHandBackTheWayItCame) {
    PourUntilSet();
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return game.Victim().IsDead(); }));
    // At 1.9 seconds after the death the hand must still be hidden, which fixes the earliest
    // moment of its return.
    game.RunSeconds(1.9f);
    EXPECT_FALSE(game.Hand().GetSceneObject().ActiveSelf());
    game.Hand().pointModule.enable = false;  // Or it may turn to the bystander.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Helper().IsActive(); }, 0.2f));
    EXPECT_THAT(game.Hand().Body().Position(), IsNear(machine.afterHandPos->Position(), 0.3f));
    EXPECT_THAT(game.Hand().GetTransform().Forward(), IsNear(kBack, 0.05f));

    game.RunSeconds(1);
    for (const Transform* piece : block.Children()) EXPECT_FALSE(piece->GetSceneObject().ActiveSelf());
    // With the pieces switched off, a head still above 3.5 shows that the figure stays upright
    // instead of collapsing.
    EXPECT_GT(game.Victim().bodyReferences.Head().Position().y, 3.5f);
}

}  // namespace
}  // namespace Varkel::Kolvark
