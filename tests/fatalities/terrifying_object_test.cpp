/*
 * Checks two props by running them in a bare engine, without a station around them. The
 * frightening object is prepared first, then driven by the progress it is allowed or by a call to
 * Fear, and its animator speed and haptic pulses are observed. The tree only has to reach the
 * animation state it is told to play.
 */
#include "fatalities/props/terrifying_object.h"

#include "fatalities/props/tree.h"
#include "platform/animation/animator.h"
#include "platform/audio/haptics.h"
#include "support/test_engine.h"

namespace Varkel::Kolvark {
namespace {

TEST(TerrifyingObject, RisesOnlyAsFarAsAllowedThenEasesToTheCurvesLastSpeed) {
    TestEngine engine;
    TerrifyingObject* scare =
        engine.Spawn<SceneObject>("templates/props/terrifying_object").GetComponent<TerrifyingObject>();
    ASSERT_NE(scare, nullptr);
    scare->Prepare();
    ASSERT_TRUE(engine.RunUntil([&] { return scare->GetState() == TerrifyingObject::State::Rise; }, 1));
    scare->UpdateProgress(0.5f);
    EXPECT_EQ(scare->animator->speed, 1);
    ASSERT_TRUE(engine.RunUntil([&] { return scare->animator->speed < 1; }, 3));
    // The slowing may not begin before the allowed half of the animation has been played.
    EXPECT_GE(scare->animator->CurrentState().normalizedTime, 0.5f);
    engine.RunSeconds(1);
    // After the easing the speed rests on the value of the curve's last key, until more progress
    // is allowed and it returns to 1.
    EXPECT_NEAR(scare->animator->speed, scare->easyOutCurve.keys.back().value, 1e-4f);

    scare->UpdateProgress(1);
    EXPECT_EQ(scare->GetState(), TerrifyingObject::State::AfterRise);
    EXPECT_EQ(scare->animator->speed, 1);
}

TEST(TerrifyingObject, BuzzesWhileItFrightensAndStopsShortlyAfter) {
    TestEngine engine;
    auto& scare = *engine.Spawn<SceneObject>("templates/props/terrifying_object").GetComponent<TerrifyingObject>();
    scare.Prepare();
    int pulses = 0;
    // Pulses without intensity are not counted, as they cannot be felt.
    Engine::Get<Haptics>().Pulsed.Add([&](const HapticPulse& pulse) { pulses += pulse.intensity > 0; });
    scare.Fear();
    EXPECT_TRUE(scare.vibrationModule.Vibrating());
    engine.RunSeconds(scare.vibrateDuration * 0.9f);
    EXPECT_GT(pulses, 1) << "Played again each time it ran out.";
    // Together with the 0.9 before, this passes the full duration plus the stop offset, with 0.1
    // seconds to spare.
    engine.RunSeconds(scare.vibrateDuration * 0.1f + TerrifyingObject::VibrationModule::StopOffset + 0.1f);
    EXPECT_FALSE(scare.vibrationModule.Vibrating());
}

TEST(Tree, CrossFadesToTheStateItIsGiven) {
    TestEngine engine;
    auto& tree = *engine.Spawn<SceneObject>("templates/props/tree").GetComponent<Tree>();
    engine.RunSeconds(0.1f);
    tree.PlayAnimation(tree.action);
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(tree.animator->CurrentState().IsName(tree.action));
}

}  // namespace
}  // namespace Varkel::Kolvark
