// The slicer's bench: its blade cuts what it passes through, and its records and testers serve the slicer's tests.

#include <cstdlib>
#include <optional>

#include "characters/slicing/slicing_bench.h"
#include "platform/assets/assets.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "support/test_engine.h"
#include "support/test_pointer.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

std::vector<Sliceable*> Sliceables() {
    return Scene::FindAll<Sliceable>();
}

// Counts the sliceables whose renderer carries the inner material in the slot of the cap's sub
// mesh, so an uncut object does not count. The size check comes first because a renderer may have
// too few materials: a cap index of 1 needs at least two in the list.
int CutOnes() {
    int count = 0;
    for (Sliceable* sliceable : Sliceables()) {
        const auto& materials = sliceable->Renderer().materials;
        const int slot = sliceable->capSubMeshIndex;
        count += std::ssize(materials) > slot && materials[slot] == sliceable->innerMaterialRes;
    }
    return count;
}

// The offset is added in world units before projection, so neither the object's turn nor its scale
// changes it.
Vector2 OnScreen(const Transform& object, Vector3 offset = kZero) {
    return Vector2(Ref(Camera::Main())->WorldToScreenPoint(object.Position() + offset));
}

TEST(SlicingBench, ABladeDrawnThroughAnObjectCutsItInTwoAndOneBesideItCutsNothing) {
    TestEngine engine;
    std::optional<TestScreen> screen;
    // Pictures are taken only when the environment variable is set. Otherwise the optional stays
    // empty, the block that moves a half aside is skipped, and the expectations are the same.
    if (std::getenv("KOLVARK_PICTURES")) screen.emplace(Vector2Int(480, 270));
    const Transform& bench = engine.Spawn("samples/slicing/scene").GetTransform();
    TestPointer finger(engine);
    engine.RunSeconds(0.2f);
    ASSERT_EQ(Sliceables().size(), 3u);
    const Transform& ball = *bench.Find("Ball");

    // Above everything.
    finger.Drag(OnScreen(ball, {-8, 6, 0}), OnScreen(ball, {8, 6, 0}), 20);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Sliceables().size(), 3u);

    // Down through the ball.
    finger.Drag(OnScreen(ball, {0.3f, 4, 0}), OnScreen(ball, {-0.3f, -3, 0}), 20);
    engine.RunSeconds(0.3f);
    // A cut keeps the original object as one half and adds one object for the other, so one cut
    // ball turns three sliceables into four.
    EXPECT_EQ(Sliceables().size(), 4u);
    if (screen) {
        // The halves stay where they were cut; one is set aside to show its cut face.
        for (Sliceable* half : Sliceables()) {
            // The address picks out the original object, so only that half moves and the other
            // stays where it was cut.
            if (half->GetSceneObject().Name() == "Ball" && &half->GetTransform() == &ball)
                half->GetTransform().SetPosition(ball.Position() + Vector3(1.2f, 0.6f, -1.5f));
        }
        engine.RunFrame();
        screen->Draw();
    }
    // Both halves of the ball must show the inner material, while the two objects that the blade
    // missed must not.
    EXPECT_EQ(CutOnes(), 2);
}

TEST(SlicingBench, APlaneThatOnlyTouchesAnObjectLeavesItWhole) {
    TestEngine engine;
    const Transform& bench = engine.Spawn("samples/slicing/scene").GetTransform();
    engine.RunFrame();
    Sliceable& crate = *bench.Find("Crate")->GetComponent<Sliceable>();
    const size_t vertices = crate.Shape().vertices.size();
    struct Case {
        Plane plane;
        const char* what;
    };
    // The crate reaches 1.2 from its middle each way.
    for (const auto& [plane, what] :
         {Case{{kUp, -1.2f}, "its top face"}, {{kUp, -5}, "above it"}, {{kRight, 3}, "beside it"}}) {
        SCOPED_TRACE(what);
        // A plane's distance is the dot product with its normal plus its second number. For the
        // top face that gives 1.2 - 1.2 = 0 at the top and -2.4 at the bottom, for the plane above
        // -3.8 at the most, and for the one beside 1.8 at the least. No case has vertices on both
        // sides, so there is nothing to split.
        EXPECT_EQ(crate.Slice(plane), nullptr);
        EXPECT_EQ(Sliceables().size(), 3u);
        EXPECT_EQ(crate.Shape().vertices.size(), vertices);
    }
    // Through the middle the distances run from -1.2 to 1.2, so this one cuts. It also shows that
    // the refusals before it left the crate fit for cutting.
    EXPECT_TRUE(crate.Slice(Plane{kUp, 0}));
    EXPECT_EQ(Sliceables().size(), 4u);
}

TEST(SlicingBench, ACutUnderAScaleThatIsNotUniformFollowsTheWorldPlane) {
    TestEngine engine;
    const Transform& bench = engine.Spawn("samples/slicing/scene").GetTransform();
    engine.RunFrame();
    Sliceable& log = *bench.Find("Log")->GetComponent<Sliceable>();
    // A slanting world plane through the middle: both halves lie wholly on their own side of it.
    const Vector3 normal = Normalize(Vector3(1, 1, 0));
    const Vector3 middle = log.GetTransform().Position();
    Transform* other = log.Slice(normal, middle);
    ASSERT_TRUE(other);
    const Plane world = Plane::FromNormalAndPoint(normal, middle);
    // Gives the lowest and highest distance of a half's vertices from the world plane. Each vertex
    // goes through the half's own transform first, so the uneven scale is part of what is
    // measured.
    const auto sideOf = [&](Sliceable& half) {
        float low = kInfinity, high = -kInfinity;
        for (const Vector3& vertex : half.Shape().vertices) {
            const float distance = world.SignedDistance(half.GetTransform().TransformPoint(vertex));
            low = std::min(low, distance);
            high = std::max(high, distance);
        }
        return std::pair(low, high);
    };
    // The original keeps the side that the normal points to, and the returned half gets the other.
    // Vertices on the cut lie at about zero, hence the small slack. A normal carried into the
    // log's space like a plain direction would tilt the cut under an uneven scale and push
    // vertices past it.
    EXPECT_GT(sideOf(log).first, -0.01f);
    EXPECT_LT(sideOf(*other->GetComponent<Sliceable>()).second, 0.01f);
}

TEST(SliceRecorder, PutsTheRecordedMeshOnItsSliceableForTheRecordedPlaneToCut) {
    TestEngine engine;
    const Transform& bench = engine.Spawn("samples/slicing/scene").GetTransform();
    engine.RunFrame();
    SceneObject& crate = bench.Find("Crate")->GetSceneObject();
    auto& recorder = crate.AddComponent<SliceRecorder>();
    recorder.record = &Assets::Load<SliceRecord>("samples/slicing/records/crate_corner");
    Sliceable& sliceable = *crate.GetComponent<Sliceable>();
    // The recorder was added after the sliceable already existed, and the sliceable must still
    // find it.
    EXPECT_EQ(sliceable.GetSliceRecorder(), &recorder);

    recorder.SliceFromRecord();
    EXPECT_EQ(sliceable.Shape().vertices.size(), recorder.record->GetMeshBuilder().vertices.size());
    EXPECT_TRUE(sliceable.Slice(recorder.record->GetPlane()));
    EXPECT_EQ(CutOnes(), 2);
}

}  // namespace
}  // namespace Varkel::Kolvark
