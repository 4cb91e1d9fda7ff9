/*
 * Emits splats and reads the mesh they are drawn into, following their fade, their surface and the
 * effect spawned with them. Each splat is a quad of four vertices, in the order of emission, so
 * vertex indexes identify the splat. The mesh changes only as the engine runs, so each check comes
 * after some time or a frame has passed.
 */
#include "visuals/effects/splatter_emitter.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

struct Splats : testing::Test {
    const Mesh& Drawn() const { return *emitter.splatter.meshFilter->mesh; }

    TestEngine engine;
    SplatterEmitter& emitter = engine.Spawn<SplatterEmitter>(R"({ "components": { "SplatterEmitter": {
        "material": "materials/sprite", "splatter": { "size": 2, "fadeInTime": 0.5, "fadeOutTime": 1, "lifeTime": 3,
            "color": "#FF4D5A", "sprites": ["samples/render/flag"], "splatEffect": "templates/effects/drops" } } } })");
};

TEST_F(Splats, FadeInStayFadeOutAndGo) {
    emitter.Emit({1, 2, 0});
    // Pairs of age and expected alpha. Fading in takes 0.5 seconds, so 0.25 gives 0.5. Fading out
    // starts at 3 - 1 = 2, so at 2.5 half of it is left.
    const std::pair<float, float> alphas[] = {{0.25f, 0.5f}, {0.5f, 1}, {2, 1}, {2.5f, 0.5f}};
    float age = 0;
    for (const auto& [at, alpha] : alphas) {
        // Advances only by the difference, since the ages are counted from the emission.
        engine.RunSeconds(at - age);
        age = at;
        ASSERT_EQ(Drawn().VertexCount(), 4) << at;
        EXPECT_NEAR(Drawn().colors[0].a, alpha, 0.04f) << at;
        EXPECT_THAT(Drawn().colors[3], IsColor("#FF4D5A"));
    }
    // Corners 0 and 2 are opposite, so a square of side 2 has them 2.83 apart, however the splat
    // is turned.
    EXPECT_NEAR(Distance(Drawn().vertices[0], Drawn().vertices[2]), 2 * std::sqrt(2.f), 0.001f);
    // Brings the age to 3.1, just past the life time of 3.
    engine.RunSeconds(0.6f);
    EXPECT_EQ(Drawn().VertexCount(), 0);
    EXPECT_EQ(emitter.splatter.Particles().Count(), 0);
}

TEST_F(Splats, FollowTheirSurfaceAndSpawnTheirEffectOnTheSplat) {
    SceneObject& surface = SceneObject::Create("surface");
    surface.GetTransform().SetPosition({3, 0, 0});
    emitter.surface = surface.GetTransform();
    emitter.Emit({5, 1, 0});
    const AReusableItem* drops = emitter.splatter.splatEffect.CurrentItem();
    ASSERT_TRUE(drops);
    EXPECT_THAT(drops->GetTransform().Position(), IsNear({5, 1, 0}));
    // The second splat is emitted without a surface and must therefore stay put when the first
    // one's surface moves.
    emitter.surface = nullptr;
    emitter.Emit({-4, 0, 0});

    engine.RunSeconds(0.6f);
    // Takes the midpoint of two opposite corners; splat 1 uses vertices 4 and 6.
    const auto centre = [&](int splat) {
        const auto& v = Drawn().vertices;
        return (v[4 * splat] + v[4 * splat + 2]) * 0.5f;
    };
    EXPECT_THAT(centre(0), IsNear({5, 1, 0}));
    surface.GetTransform().SetPose({{3, 4, 0}, Euler(0, 0, 90)});
    engine.RunFrame();
    // The splat sat at (2, 1) from the surface's origin. A quarter turn makes that (-1, 2), and
    // adding the new position (3, 4) gives (2, 6).
    EXPECT_THAT(centre(0), IsNear({2, 6, 0}));
    EXPECT_THAT(centre(1), IsNear({-4, 0, 0}));
}

}  // namespace
}  // namespace Varkel
