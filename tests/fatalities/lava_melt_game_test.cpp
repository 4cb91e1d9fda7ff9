/*
 * Brings a character to the lava pool, feeds taps or a held press, and reads how deep the hand
 * goes from the station's movement manager. A short dip must return to the top, while going too
 * deep starts the end sequence, which kills the character and frees the station for the next one.
 */
#include "fatalities/pools/lava_melt_game.h"

#include "control/extra_reusable_items.h"
#include "core/effects/a_reusable_item.h"
#include "platform/assets/assets.h"

#include "support/test_station.h"

namespace Varkel::Kolvark {
namespace {

class LavaPool : public testing::Test {
protected:
    // Height counts up from the bottom point, so this is 0 at the top: a range of 3 and a height
    // of 2.5 give 0.5.
    float Depth() const { return movement.movementRange - movement.CurrentHeight(); }

    TestStation game{{.path = "templates/stations/lava_pool"}};
    LavaMeltGame& lava = game.GetStation<LavaMeltGame>();
    const AEnemySinkFatality::MovementManager& movement = lava.movementManager;
};

TEST_F(LavaPool, IgnoresThePlayerAtFirstAndThenDipsByOneStepATap) {
    ASSERT_TRUE(game.Bring());
    game.TapOnce();
    game.RunSeconds(0.1f);
    EXPECT_EQ(Depth(), 0);

    // The first tap fell inside initialCooldown. This wait outlasts what is left of it, so the
    // next tap counts.
    game.RunSeconds(lava.initialCooldown);
    game.TapOnce();
    float deepest = 0;
    // The dip is over before these 50 steps are, so its lowest point has to be caught step by
    // step.
    for (int step = 0; step < 50; ++step) {
        game.RunSteps(1);
        deepest = std::max(deepest, Depth());
    }
    EXPECT_NEAR(deepest, movement.inputDescentAmount, 0.1f);
    EXPECT_EQ(Depth(), 0);
    EXPECT_NEAR(game.Hand().Body().Position().y, movement.bottomPoint.y + movement.movementRange, 0.01f);
}

TEST_F(LavaPool, KeepsWhoeverIsTooDeepAndThenTakesTheNext) {
    ASSERT_TRUE(game.Bring("Head"));
    ASSERT_TRUE(game.Play(TestStation::Input::Taps, [&] { return lava.endSequence.Started(); }));
    EXPECT_FALSE(lava.hint->IsActive());
    ASSERT_TRUE(game.RunUntil([&] { return game.Victim().IsDead(); }, lava.endSequence.duration + 0.1f));
    EXPECT_FALSE(game.Victim().GetSceneObject().ActiveSelf());
    game.RunSteps(2);
    // After a kill the hand waits halfway up the range, not at the top.
    EXPECT_NEAR(game.Hand().Body().Position().y, movement.bottomPoint.y + movement.movementRange / 2, 0.3f);

    auto& next = game.Spawn<HoldableCharacter>("templates/characters/enemy", TestStation::kPlace + kLeft * 6.5f);
    game.Grab(next);
    ASSERT_TRUE(game.RunUntil([&] { return game.Helper().IsActive(); }, 1));
    ASSERT_TRUE(game.PlayToEnd(TestStation::Input::Hold));
    EXPECT_TRUE(next.IsDead());
}

TEST_F(LavaPool, PlaysItsOwnEndEffectInPlaceOfTheCharactersWhenItHasOne) {
    lava.endEffect.SetReferenceItem(Assets::Load<SceneObject>("templates/effects/punch").GetComponent<AReusableItem>());
    ASSERT_TRUE(game.Bring());
    ASSERT_TRUE(game.Play(TestStation::Input::Hold, [&] { return lava.endEffect.HasItem(); }));
    EXPECT_FALSE(game.Victim().GetComponent<ExtraReusableItems>()->lavaEndEffect.HasItem());
}

}  // namespace
}  // namespace Varkel::Kolvark
