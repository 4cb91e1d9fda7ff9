#include "core/geometry/line_renderer_plus.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "support/test_level.h"
#include "support/test_screen.h"
#include "visuals/effects/skinned_procedural_test_driver.h"
#include "visuals/rope/rope.h"
#include "visuals/rope/rope_physics.h"

namespace Varkel {
namespace {

constexpr std::string_view kBackground = "#E6F7FF";

/// The sample level with every simulated effect: liquid, elastic band, strip, rope, trail and splats.
TEST(EffectsLevel, ShowsEveryEffectWhereItWasPut) {
    TestLevel level("samples/visuals/effects");
    TestScreen screen({540, 960});
    level.RunFrame();
    // The rope's links exist from its first frame on; hang it from its first one.
    const auto& rope = level.Get<Rope>("rope");
    rope.line->GetPiece(0).GetSceneObject().AddComponent<HingeJoint2D>();
    for (const auto& body : rope.physics->linkBodies) body->SetDrag(2);
    auto& driver = level.Get<SkinnedProceduralTestDriver>("strip");
    driver.RegenRandomPoses();
    for (int i = 0; i < 3; ++i) {
        level.RunSeconds(1);
        driver.SimulateBandMovement();
    }
    screen.Draw();

    EXPECT_THAT(screen.AtWorld({0, 3.2f, 0}), testing::Not(IsColor(kBackground, 0.1f))) << "liquid in the glass";
    EXPECT_THAT(screen.AtWorld({0, 7.2f, 0}), IsColor(kBackground, 0.05f)) << "and above it only air";
    EXPECT_GT(screen.Count("#FF4D5A", 0.12f), 200) << "splats";
    EXPECT_GT(screen.Count("#3D6DF2", 0.12f) + screen.Count("#2A4FB8", 0.12f), 100) << "the band";
    EXPECT_GT(screen.Count("#39C96B", 0.12f), 200) << "the strip";
}

}  // namespace
}  // namespace Varkel
