/*
 * Draws the showcase scene, bounds its draw calls, and then hides named objects one after the
 * other to prove that each had really put its colour on the screen.
 */
#include "platform/render/skinned_mesh_renderer.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

TEST(Showcase, EveryKindOfThingIsDrawnTogetherWithinTheBudget) {
    TestEngine engine;
    TestScreen screen({270, 480});
    const Transform& scene = engine.Spawn("samples/render/showcase").GetTransform();
    engine.RunSeconds(0.6f);
    screen.Draw();
    EXPECT_EQ(Scene::FindAll<SkinnedMeshRenderer>().size(), 10u);
    EXPECT_LT(screen.DrawCalls(), 300);

    const std::pair<const char*, const char*> colors[] = {{"Stars", "#FFD23F"},  {"Sign", "#23304A"},
                                                          {"Menu", "#39C96B"},   {"Figure1", "#FF4D5A"},
                                                          {"Ground", "#F3EFE6"}, {"Sun", "#A0DAFF"}};
    for (const auto& [name, color] : colors) {
        // Counted anew for each object, because those hidden earlier stay hidden. Other things may
        // share the colour, so the count has to drop by more than 30 and need not reach 0.
        const int before = screen.Count(color, 0.1f);
        scene.Find(name)->GetSceneObject().SetActive(false);
        engine.RunFrame();
        screen.Draw();
        EXPECT_LT(screen.Count(color, 0.1f), before - 30) << name;
    }
}

}  // namespace
}  // namespace Varkel
