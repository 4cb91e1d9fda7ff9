/*
 * Checks how cameras convert points and how renderers behave over frames: when they count as seen,
 * who owns a copied material, what a lost picture does and when a trail ends. Objects are spawned
 * from JSON, and visibility is read after the engine has run a frame, with no window needed.
 */
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/trail_renderer.h"
#include "support/near.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

TEST(Camera, ConvertsBetweenWorldAndScreen) {
    TestEngine engine;
    Engine::Get<Screen>().SetSize({100, 200});
    Camera& camera = engine.Spawn<Camera>(
        R"({ "position": [0, 1, 0], "rotation": [0, 90, 0], "components": { "Camera": { "fieldOfView": 90 } } })");
    // Ten ahead it sees ten across and twenty up, with -z on its right.
    EXPECT_THAT(camera.WorldToViewportPoint({10, 6, -5}), IsNear({1, 0.75f, 10}));
    // The third component is the depth in front of the camera, which is what makes a screen point
    // convertible back to the world.
    EXPECT_THAT(camera.ScreenToWorldPoint({100, 150, 10}), IsNear({10, 6, -5}));
    EXPECT_THAT(camera.ScreenPointToRay({100, 150}).direction, IsNear(Normalize(Vector3(10, 5, -5))));

    camera.orthographic = true;
    camera.orthographicSize = 4;
    // Size 4 is half the height, so the view is 8 high and 4 wide. The point is 2 above the middle
    // and 1 to the left: 0.75 * 200 = 150 and 0.25 * 100 = 25.
    EXPECT_THAT(camera.WorldToScreenPoint({10, 3, 1}), IsNear({25, 150, 10}));
    // The point is 10 deep but 9.7 along the ray, since the ray starts 0.3 in front of the camera.
    EXPECT_THAT(camera.ScreenPointToRay({25, 150}).GetPoint(9.7f), IsNear({10, 3, 1}));
}

struct Watcher : Behaviour {
    void OnBecameVisible() override { heard += '+'; }
    void OnBecameInvisible() override { heard += '-'; }

    std::string heard;
};

TEST(Renderer, KnowsWhetherItIsSeenWithoutAWindow) {
    TestEngine engine;
    Camera& camera = engine.Add<Camera>();
    auto& box = engine.Spawn<MeshRenderer>(R"({ "mesh": { "box": 2 } })");
    const Watcher& watcher = box.GetSceneObject().AddComponent<Watcher>();
    // Ten ahead, the view reaches 3.25 to each side.
    const std::pair<Vector3, bool> places[] = {{{0, 0, 10}, true},   {{4, 0, 10}, true},    {{5, 0, 10}, false},
                                               {{0, 0, -10}, false}, {{0, 0, 1002}, false}, {{0, 0, 5}, true}};
    for (const auto& [place, isSeen] : places) {
        box.GetTransform().SetPosition(place);
        engine.RunFrame();
        // The box reaches 1 to each side of its centre. At x = 4 it begins at 3, inside the 3.25,
        // and at x = 5 it begins at 4, outside.
        EXPECT_EQ(box.IsVisible(), isSeen) << testing::PrintToString(place);
    }
    box.SetEnabled(false);
    // Only changes are heard, so six places give "+-+". The last "-" comes from disabling itself,
    // as no frame has run since.
    EXPECT_EQ(watcher.heard, "+-+-");

    box.SetEnabled(true);
    // Clears the lowest layer bit, which hides the box although it stands in view.
    camera.cullingMask = ~1;
    engine.RunFrame();
    EXPECT_FALSE(box.IsVisible());
}

TEST(Renderer, CopiesItsMaterialOnceAndTakesTheCopyWithIt) {
    TestEngine engine;
    auto& first = engine.Spawn<MeshRenderer>(R"({ "material": "materials/enemy" })");
    const Ref<Material> own = first.GetMaterial();
    own->SetColor("_EmissionColor", kBlue);
    own->SetFloat("_Cull", 1);
    EXPECT_EQ(own, &first.GetMaterial());
    EXPECT_EQ(own->emission, kBlue);
    EXPECT_EQ(own->cull, CullMode::Front);
    // The changes went to the renderer's own copy, so the shared asset still has its colour.
    EXPECT_EQ(Assets::Load<Material>("materials/enemy").emission.ToHex(), "#FF4D5A");

    MeshRenderer& twin = Instantiate(first);
    first.GetSceneObject().DestroyImmediate();
    EXPECT_FALSE(own);
    // The twin was made before the first was destroyed, and its colour outlives the first one's
    // copy.
    EXPECT_EQ(twin.GetMaterial().emission, kBlue);
}

TEST(Renderer, AMissingPictureIsReportedOnceAndTheRestLoads) {
    TestEngine engine;
    constexpr const char* kTemplate =
        R"({ "mesh": { "box": 1 }, "material": { "texture": "textures/lost", "color": "#FF0000" },
        "components": { "SpriteRenderer": { "sprite": "icons/lost" } } })";
    engine.Spawn(kTemplate);
    const auto& box = engine.Spawn<MeshRenderer>(kTemplate);
    engine.RunFrames(2);
    EXPECT_EQ(box.SharedMaterial()->color, kRed);
    // Two objects asked for the same picture over two frames, yet there is one error for it.
    EXPECT_EQ(engine.TakeErrors("textures/lost"), 1);
    EXPECT_EQ(engine.TakeErrors("icons/lost"), 1);
}

TEST(TrailRenderer, StaysVisibleUntilItsPointsHaveFadedAndThenMayDestroyItself) {
    TestEngine engine;
    engine.Add<Camera>();
    const Ref<TrailRenderer> trail = engine.Spawn<TrailRenderer>(
        R"({ "position": [0, 0, 20], "components": { "TrailRenderer": { "time": 0.5 } } })");
    for (int step = 0; step < 5; ++step) {
        trail->GetTransform().Translate({1, 0, 0});
        engine.RunFrame();
    }
    trail->emitting = false;
    trail->GetTransform().Translate({1, 0, 0});
    engine.RunSeconds(0.3f);
    // The move made after emitting was switched off adds no point.
    EXPECT_EQ(trail->PositionCount(), 5);
    EXPECT_TRUE(trail->IsVisible());
    // Now 0.6 seconds have passed since the last point, more than the trail's time of 0.5.
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(trail->IsVisible());

    trail->autodestruct = true;
    engine.RunFrame();
    EXPECT_FALSE(trail);
}

}  // namespace
}  // namespace Varkel
