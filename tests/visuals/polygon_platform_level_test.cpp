/*
 * Loads the sample platform level, lets it run for two seconds and checks both the physics and the
 * drawn picture.
 */
#include "platform/physics2d/rigidbody_2d.h"
#include "support/test_level.h"
#include "support/test_screen.h"
#include "visuals/polygons/platforms/platform_outline_component.h"
#include "visuals/polygons/platforms/polygon_component.h"

namespace Varkel {
namespace {

TEST(PolygonPlatformLevel, ShowsSkinnedPlatformsThatCarryAFallingCrate) {
    TestLevel level("samples/visuals/platforms");
    TestScreen screen({540, 960});
    level.RunSeconds(2);
    screen.Draw();

    auto& crate = level.Get<PolygonComponent::Data>("crate");
    ASSERT_TRUE(crate.GetRigidbody());
    // It fell from 11 and came to rest on the ledge, whose top is at 6.8.
    EXPECT_NEAR(crate.GetRigidbody()->Position().y, 7.9, 0.4);
    // The height alone could be met in passing, so the speed has to be near zero as well.
    EXPECT_LT(Length(crate.GetRigidbody()->Velocity()), 0.1f);
    // Counts pixels close to a colour, so small changes in shape or shading do not matter.
    EXPECT_GT(screen.Count("#9FB4D9", 0.06f), 2000);
    EXPECT_GT(screen.Count("#E4DED0", 0.04f), 2000);
    EXPECT_EQ(level.Get<PlatformOutlineComponent::Data>("rim").Renderers().size(), 1u);
}

}  // namespace
}  // namespace Varkel
