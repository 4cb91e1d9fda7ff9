/*
 * Plays a box with two fans that are used up separately. One test follows a fan through the pull,
 * the electrocution, the explosion and the look at the corpse, timing each check by the fan's own
 * durations, until the hand is back. The other uses up one fan and then checks that it leaves a
 * second character in the hand.
 */
#include "fatalities/stations/fan_box.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class FanBoxTest : public testing::Test {
protected:
    Fan& Left() const { return *box.fans[0]; }
    Fan& Right() const { return *box.fans[1]; }

    TestStation game{{.path = "templates/stations/fan_box"}};
    FanBox& box = game.GetStation<FanBox>();
};

TEST_F(FanBoxTest, PullsZapsAndBlowsUpTheVictimAtTheNearestFanThenGivesTheHandBack) {
    ASSERT_TRUE(game.Bring());
    // The test does not fix which fan catches the victim: if the left one has nobody it takes the
    // right, and the check of Started fails if neither did.
    Fan* used = Left().HasCharacter() ? &Left() : &Right();
    Fan* other = used == &Left() ? &Right() : &Left();
    ASSERT_TRUE(used->Started());
    EXPECT_FALSE(other->HasCharacter());
    EXPECT_EQ(game.Victim().Carrier(), nullptr);
    EXPECT_FALSE(game.Hand().GetSceneObject().ActiveSelf());

    const float pullEnd = used->pullTime;
    // The extra 0.2 s puts the next checks just past the pull and early in the electrocution,
    // while the victim still lives.
    game.RunSeconds(pullEnd + 0.2f);
    EXPECT_TRUE(used->ElectrocutionStarted());
    EXPECT_LT(Distance(game.Victim().bodyReferences.Hip().Position(), used->pullPosition->Position()), 0.05f);
    EXPECT_FALSE(game.Victim().IsDead());

    // The 0.2 s from the wait above carries over, so this ends that much after the electrocution.
    game.RunSeconds(used->electrocutionTime);
    EXPECT_TRUE(used->Finished());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FALSE(used->fan->ActiveSelf());
    EXPECT_TRUE(other->fan->ActiveSelf());
    EXPECT_FALSE(box.IsSpent());

    game.RunSeconds(used->lookAtCorpseTime + 0.5f);
    EXPECT_TRUE(game.Hand().GetSceneObject().ActiveSelf());
    EXPECT_FALSE(game.Helper().IsActive());
}

TEST_F(FanBoxTest, ACharacterBroughtToAUsedFanStaysInTheHand) {
    ASSERT_TRUE(game.Bring());
    Fan* used = Left().HasCharacter() ? &Left() : &Right();
    game.RunSeconds(used->pullTime + used->electrocutionTime + used->lookAtCorpseTime + 0.5f);
    ASSERT_TRUE(game.Hand().GetSceneObject().ActiveSelf());

    auto& second =
        game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + Vector3{0, 0, -12});
    game.Grab(second);
    // This is about 1.8 units from the point to which the fan pulled its first victim: 1.5 up and
    // 1 back.
    const Vector3 besideTheUsedFan = used->pullPosition->Position() + Vector3{0, 1.5f, -1};
    game.Hand().Body().SetPosition(besideTheUsedFan);
    game.RunSeconds(1);
    EXPECT_EQ(second.Carrier(), &game.Hand());
    EXPECT_FALSE(second.IsDead());
}

}  // namespace
}  // namespace Varkel::Kolvark
