/*
 * Checks a nail prop that grows by touching loose pieces, seizes a victim for cutting, and sleeps
 * once dropped. Picking it up also swaps the hand's animator for the nail's own, and letting go
 * must swap it back.
 */
#include "fatalities/props/nail_extension.h"

#include "characters/character/holdable_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_station_prop.h"

namespace Varkel::Kolvark {
namespace {

class NailExtensionTest : public testing::Test {
protected:
    TestStationProp game{"nail_extension"};
    NailExtension& nail = game.Prop<NailExtension>();
    HoldableCharacter& victim = game.Victim();

    // The weight runs against the length: it falls as the nail grows, and 0 is the longest.
    float Shortness() const { return nail.blendMesh->GetBlendShapeWeight(0); }
};

TEST_F(NailExtensionTest, GrowsAndTakesTheColourOfEachPieceItTouchesDownToNoShortnessAtAll) {
    game.PickUp();
    const float start = Shortness();
    for (int piece = 0; piece < 6; ++piece) {
        // Spawned right on the nail so that they touch at once. Each piece takes off 20 and the
        // weight stops at 0: a start of 100 would give 80, 60, 40, 20, 0, 0.
        auto& lying =
            game.Spawn<SceneObject>("templates/station_props/parts/nail_piece_gold", nail.GetTransform().Position());
        game.RunSteps(2);
        EXPECT_TRUE(lying.IsDestroyed()) << piece;
        EXPECT_EQ(Shortness(), std::max(start - 20.f * float(piece + 1), 0.f)) << piece;
    }
    EXPECT_EQ(nail.blendMesh->SharedMaterial()->color, *Color::FromHex("#FFD23F"));
}

TEST_F(NailExtensionTest, CountsAPressHeldWhenTheVictimIsTakenAsTheFirstSwipe) {
    game.PickUp();
    // Pressed before the victim is taken and not lifted until the end, so the one tap counted can
    // only come from this press.
    game.Press();
    ASSERT_TRUE(game.RunUntil([&] { return nail.Character() == &victim; }, 6));
    game.RunSteps(2);
    EXPECT_EQ(nail.cuttingModule.CurrentTapCount(), 1);
    game.finger.Up();
}

TEST_F(NailExtensionTest, SleepsOnceDroppedAndGivesTheHandBackItsOwnLook) {
    Animator* own = game.Hand().animationModule.animator.Get();
    game.PickUp();
    EXPECT_EQ(game.Hand().animationModule.animator.Get(), nail.handAnim.Get());
    game.Hand().ReleaseObject();
    EXPECT_TRUE(nail.IsSleeping());
    EXPECT_FALSE(nail.CanBeHolded());
    EXPECT_EQ(game.Hand().animationModule.animator.Get(), own);
}

}  // namespace
}  // namespace Varkel::Kolvark
