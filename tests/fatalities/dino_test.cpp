/*
 * Checks the dino's single attack and the shorter physics step that it runs with. The step is
 * shared by the whole game, so the station must put it back both when the attack ends and when the
 * level is restarted in the middle of one. Each of those tests therefore reads the normal step
 * before it touches the station.
 */
#include "fatalities/stations/dino.h"

#include "characters/character/holdable_character.h"
#include "fatalities/props/tree.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class DinoTest : public testing::Test {
protected:
    void BringAndSettle() {
        ASSERT_TRUE(game.Bring());
        game.RunSeconds(0.5f);
    }

    TestStation game{{.path = "templates/stations/dino"}};
    Dino& station = game.GetStation<Dino>();
};

TEST_F(DinoTest, OnlyTheFirstTapAttacksAndTheStepComesBackAfterIt) {
    const float normal = Time::PhysicsDelta();
    BringAndSettle();
    EXPECT_EQ(station.AttackCount(), 0);
    game.TapOnce();
    EXPECT_EQ(station.AttackCount(), 1);
    // The attack may shorten the step but never lengthen it: with a normal step of 0.02, a setting
    // of 0.05 leaves 0.02.
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), std::min(normal, station.attackModule.gameDeltaTime));
    game.TapOnce();
    EXPECT_EQ(station.AttackCount(), 1);
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_TRUE(game.Victim().IsDead());
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal);
}

TEST_F(DinoTest, HalvesTheStepWhenNoneIsSetAndKeepsAShorterOne) {
    const float normal = Time::PhysicsDelta();
    // Zero stands for no setting, and the attack then takes half of the normal step, so 0.02
    // becomes 0.01.
    station.attackModule.gameDeltaTime = 0;
    BringAndSettle();
    game.TapOnce();
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal / 2);
    ASSERT_TRUE(game.PlayToEnd());
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal);
}

TEST_F(DinoTest, GivesTheStepBackWhenTheLevelRestartsMidAttack) {
    const float normal = Time::PhysicsDelta();
    BringAndSettle();
    game.TapOnce();
    // Makes sure that the step is changed when the restart comes; otherwise the last check would
    // prove nothing.
    ASSERT_LT(Time::PhysicsDelta(), normal);
    ASSERT_TRUE(game.Flow().LevelRestart());
    game.Settle();
    EXPECT_FLOAT_EQ(Time::PhysicsDelta(), normal);
}

TEST_F(DinoTest, ItsTreesStayBelowTheFlyingHand) {
    // The trees have no colliders, so the hand flies through them: a crown at its height fills the view behind it.
    const float flying = game.Hand().GetTransform().Position().y;
    ASSERT_FALSE(station.treeModule.trees.empty());
    for (const Ref<Tree>& tree : station.treeModule.trees) {
        const auto parts = tree->GetComponentsInChildren<Renderer>();
        ASSERT_FALSE(parts.empty());
        for (const Renderer* part : parts) {
            // Measured at the top of each part's bounds, since a tree's own position says nothing
            // about how high its crown reaches.
            EXPECT_LT(part->GetBounds().Max().y, flying) << tree->GetSceneObject().Name();
        }
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
