/*
 * Checks that the tree takes hold of one character and leaves others free. The fixture moves
 * characters to places given relative to the tree, lets a short time pass, and compares the tree's
 * own record with the mode of each character. Both must agree, whether the characters arrive one
 * after the other or together.
 */
#include "machines/christmas_tree.h"

#include "characters/character/holdable_character.h"
#include "platform/ragdoll/puppet.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class ChristmasTreeTest : public testing::Test {
protected:
    void Walk(HoldableCharacter& character, Vector3 offset) {
        // The hip's rotation is reused so that the teleport changes the character's place but not
        // the way it faces.
        const Quaternion facing = character.bodyReferences.Hip().Rotation();
        character.ragdoll->puppet->Teleport({tree.GetTransform().Position() + offset, facing});
    }
    static bool IsBusy(const HoldableCharacter& character) {
        return character.CurrentMode() == HoldableCharacter::Mode::Busy;
    }

    TestStation game{{.path = "templates/props/christmas_tree"}};
    ChristmasTree& tree = game.Get<ChristmasTree>("station");
};

TEST_F(ChristmasTreeTest, HangsWhoeverWalksInAndIgnoresLaterComers) {
    HoldableCharacter& first = game.Victim();
    Walk(first, {0, 0, -3});
    game.RunSeconds(1);
    ASSERT_EQ(tree.Character(), &first);
    EXPECT_TRUE(IsBusy(first));
    // The head is compared with the target point, since being recorded by the tree does not yet
    // prove that the body was brought there.
    EXPECT_LT(Distance(first.bodyReferences.Head().Position(), tree.targetPoint->Position()), 1);

    HoldableCharacter& second = game.Bystander();
    Walk(second, {1.5f, 0, -3});
    game.RunSeconds(0.5f);
    EXPECT_EQ(tree.Character(), &first);
    EXPECT_FALSE(IsBusy(second));
}

TEST_F(ChristmasTreeTest, OfTwoArrivingTogetherOnlyTheOneItHangsIsTakenOver) {
    HoldableCharacter& one = game.Victim();
    HoldableCharacter& other = game.Bystander();
    // The two stand at equal distances on either side, in reach from the same step on. Which of
    // them is hung is left open, so the test asks the tree and treats the other as the one left
    // over.
    Walk(one, {-1.5f, 0, -3});
    Walk(other, {1.5f, 0, -3});
    game.RunSeconds(0.5f);
    ASSERT_TRUE(tree.HasCharacter());
    HoldableCharacter& left = tree.Character() == &one ? other : one;
    EXPECT_TRUE(IsBusy(*tree.Character()));
    EXPECT_FALSE(IsBusy(left)) << "It would stay busy for good, and no hand could grab it.";
    EXPECT_TRUE(left.CanBeHolded());
}

}  // namespace
}  // namespace Varkel::Kolvark
