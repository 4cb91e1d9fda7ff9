/*
 * Builds a skinned strip from equal pieces and checks its bones, mesh, bending and refused writes,
 * then runs the driver that sways one. ReConstruct creates the bones and the skin, so tests that
 * read the mesh call it first. The mesh holds the rest pose, and moving bones shows up only in the
 * baked result. The defaults give ten pieces of length 0.5.
 */
#include "visuals/effects/skinned_procedural.h"

#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "support/test_engine.h"
#include "visuals/effects/skinned_procedural_test_driver.h"

namespace Varkel {
namespace {

struct Strip : testing::Test {
    // Needs a built strip: before ReConstruct there is no skin to take the mesh from.
    const Mesh& GetMesh() const { return *strip.Skin()->mesh; }

    // Finds the lowest and highest value that the given function reads from the vertices. The
    // start values lie far outside the strip, so the first vertex replaces both.
    std::pair<float, float> Span(auto axis) const {
        float low = 1e9f, high = -1e9f;
        for (const Vector3& vertex : GetMesh().vertices) {
            low = std::min(low, axis(vertex));
            high = std::max(high, axis(vertex));
        }
        return {low, high};
    }

    TestEngine engine;
    SkinnedProcedural& strip = engine.Add<SkinnedProcedural>();
};

TEST_F(Strip, LaysItsBonesUpYAndEndsAPieceBeyondTheLastOne) {
    strip.ReConstruct();
    const std::vector<Ref<Transform>> bones = strip.ControlTransforms();
    ASSERT_EQ(bones.size(), 10u);
    for (int i = 0; i < 9; ++i) EXPECT_THAT(bones[i]->LocalPosition(), IsNear({0, 0.5f * i, 0})) << i;
    EXPECT_THAT(bones[9]->LocalPosition(), IsNear({0, 4, 0})) << "on the one before it";
    EXPECT_EQ(bones[3]->GetSceneObject().Name(), "3");

    const Mesh& mesh = GetMesh();
    ASSERT_EQ(mesh.bindPoses.size(), 10u);
    // The last bone is bound as if at 0.5 * 9 = 4.5, although its transform lies at 4, on top of
    // the bone before it.
    EXPECT_FLOAT_EQ(mesh.bindPoses[9][3].y, -4.5f);
    EXPECT_EQ(Span([](Vector3 v) { return v.y; }), std::make_pair(0.f, 5.f));
    EXPECT_THAT(strip.Skin()->localBounds->Size(), IsNear({10, 10, 0}));

    const std::vector<int>& triangles = mesh.subMeshes.at(0);
    // Each of the ten pieces has 12 indexes: 6 for its own quad and 6 for the joint to the next.
    // The last piece has no next one, so its joint stays at zeros, which draw nothing.
    ASSERT_EQ(triangles.size(), 120u);
    EXPECT_THAT(std::vector(triangles.end() - 6, triangles.end()), testing::Each(0));
    EXPECT_THAT(std::vector(triangles.begin() + 6, triangles.begin() + 12), testing::ElementsAre(2, 3, 4, 4, 3, 5))
        << "the joint to the next piece";
    EXPECT_EQ(mesh.boneWeights[2].bones[1], 1);
    // Vertex 2 lies on the piece's upper edge, so it also follows bone 1, which lets the strip
    // bend smoothly at the joint.
    EXPECT_FLOAT_EQ(mesh.boneWeights[2].weights[0], 0.8f);
}

TEST_F(Strip, TakesItsWidthAndBendsWithItsBones) {
    strip.ReConstruct();
    EXPECT_EQ(Span([](Vector3 v) { return v.x; }), std::make_pair(0.f, 0.f)) << "no width yet";
    strip.SetWidth(1);
    EXPECT_EQ(Span([](Vector3 v) { return v.x; }), std::make_pair(-0.5f, 0.5f));

    const std::vector<Ref<Transform>> bones = strip.ControlTransforms();
    // The bones are not chained to one another, so the upper five are each moved by the full 3
    // units.
    for (int i = 5; i < 10; ++i) bones[i]->SetPosition(bones[i]->Position() + Vector3(3, 0, 0));
    const MeshData posed = strip.Skin()->Bake();
    // The far corner goes from 0.5 to 3.5, while the first corner, held by unmoved bones, stays at
    // -0.5.
    EXPECT_NEAR(posed.vertices.back().x, 3.5f, 0.01f);
    EXPECT_NEAR(posed.vertices.front().x, -0.5f, 0.01f);
}

TEST_F(Strip, IgnoresWritesThatItCannotTake) {
    strip.SetTextureScale(2);
    EXPECT_EQ(strip.TextureScale(), 1) << "no skin yet";
    // A single piece is stored as the count, but no pieces or skin are built for it.
    strip.SetNumberOfPieces(1);
    EXPECT_TRUE(strip.Pieces().empty());
    EXPECT_FALSE(strip.Skin());
    strip.SetNumberOfPieces(6);
    EXPECT_EQ(strip.NumberOfPieces(), 1);
    // The new length is just 0.005 away from the current one and is not taken.
    strip.SetPieceLength(0.505f);
    EXPECT_EQ(strip.PieceLength(), 0.5f);
}

TEST(StripTestDriver, BuildsAStripAndSwaysItsBones) {
    TestEngine engine;
    auto& driver = engine.Spawn<SkinnedProceduralTestDriver>(
        R"({ "components": { "SkinnedProceduralTestDriver": { "numberOfNodes": 4, "sprite": "samples/render/flag" } } })");
    EXPECT_EQ(driver.sp->ControlTransforms().size(), 10u);
    EXPECT_EQ(driver.GenerateMaterial(*driver.sprite).GetShading(), Shading::Sprite);
    driver.RegenRandomPoses();
    // Copied now, because the driver replaces its targets when a sway ends.
    const float target = driver.randomXs.at(2);
    // Forty steps finish one sway; the one after them resets the blend and picks new targets.
    for (int i = 0; i < 40; ++i) driver.SimulateBandMovement();
    EXPECT_NEAR(driver.sp->ControlTransforms()[2]->Position().x, target, 0.01f);
    driver.SimulateBandMovement();
    EXPECT_EQ(driver.LerpVal, 0) << "starts over towards new places";
    EXPECT_NE(driver.randomXs.at(2), target);
}

}  // namespace
}  // namespace Varkel
