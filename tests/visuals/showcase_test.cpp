/*
 * Runs the showcase level as a whole and checks the settled picture, camera, scenery and falling
 * objects. Three seconds pass before anything is read, so that the camera has arrived and the
 * bodies have landed; drawing comes after that, as the pixel count reads the drawn frame.
 */
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "support/test_level.h"
#include "support/test_screen.h"
#include "visuals/interfaces/polygon_visualizer.h"
#include "visuals/tiles/tilemesh.h"

namespace Varkel {
namespace {

TEST(Showcase, SettlesItsCameraAndShowsItsScenery) {
    TestLevel level("samples/visuals/showcase");
    TestScreen screen({540, 960});
    level.RunSeconds(3);
    screen.Draw();
    EXPECT_GT(screen.Count("#9FB4D9", 0.08f), 500) << "the platforms' sides";
    EXPECT_THAT(Camera::Main()->GetTransform().Position(), IsNear({0, 2, -22}, 0.01f));
    EXPECT_EQ(level.Player().DecorationRoot().GetComponentsInChildren<Tilemesh>().size(), 2u);
    EXPECT_EQ(level.Player().GetTransform().GetComponentsInChildren<Light>().size(), 3u) << "sun, glow and spot";
    // Resting heights come out of the physics simulation, so they are checked as ranges rather
    // than exact values.
    EXPECT_THAT(level.Get<Transform>("crate").Position().y, testing::AllOf(testing::Gt(-1.3f), testing::Lt(-0.7f)))
        << "fallen onto the ledge";
    Transform* box = level.Get<IPlatformComponentData>("box").GetTransform();
    // Stops the test here if the component has no transform, since the next line dereferences it.
    ASSERT_NE(box, nullptr);
    EXPECT_THAT(box->Position().y, testing::AllOf(testing::Gt(-6), testing::Lt(-5.4f))) << "fallen onto the tiles";
}

}  // namespace
}  // namespace Varkel
