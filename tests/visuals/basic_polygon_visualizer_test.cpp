/*
 * Draws outlines through the plain polygon visualizer and inspects the mesh that comes out: corner
 * order, normals, triangle indices and what happens to degenerate outlines. The tests mostly go
 * through a fixture method that draws, checks the renderer and its material, and hands back the
 * mesh. The last test calls the visualizer directly, to redraw its own renderer and to offer it a
 * foreign one.
 */
#include "visuals/polygons/basic_polygon_visualizer.h"

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/test_engine.h"
#include "visuals/polygon_fixture.h"

namespace Varkel {
namespace {

struct PlainPolygonDrawing : testing::Test {
    const Mesh& Draw(std::vector<Polygon> polygons) {
        IPolygonRenderer* renderer =
            visualizer.Visualize(polygons, {0, 0, 1}, kIdentity, false, &parent.GetTransform(), kRed);
        // Red was passed in, yet the renderer has to report white: this visualizer does not take
        // on the colour it is given.
        EXPECT_EQ(renderer->GetColor(), kWhite);
        EXPECT_EQ(renderer->GetTransform()->GetSceneObject().Name(), "polygon");
        const MeshRenderer& drawn = *renderer->GetTransform()->GetSceneObject().GetComponent<MeshRenderer>();
        EXPECT_EQ(drawn.SharedMaterial(), &material);
        return *drawn.mesh;
    }

    // Comes first because the objects below are created in the running engine.
    TestEngine engine;
    Material& material = New<Material>();
    BasicPolygonVisualizer& visualizer = New<BasicPolygonVisualizer>();
    SceneObject& parent = SceneObject::Create("parent");
    const Polygon unitSquare = Rectangle({0, 0}, {1, 1});

    PlainPolygonDrawing() { visualizer.material = material; }
};

TEST_F(PlainPolygonDrawing, BendsTheOutlineNormalsOutward) {
    const Mesh& flat = Draw({Reversed(unitSquare)});
    // Drawn from its corners in clockwise order, whichever way they were given.
    EXPECT_THAT(flat.vertices,
                testing::ElementsAre(Vector3(0, 0, 0), Vector3(0, 1, 0), Vector3(1, 1, 0), Vector3(1, 0, 0)));
    // A corner's normal lies midway between those of its two edges: at (0, 0) these are (-1, 0)
    // and (0, -1), which gives (-0.707, -0.707).
    const float d = std::sqrt(0.5f);
    EXPECT_THAT(flat.normals[0], IsNear({-d, -d, 0}));
    EXPECT_THAT(flat.normals[2], IsNear({d, d, 0}));
    EXPECT_EQ(flat.SubMeshCount(), 1);
    // Two triangles of three indices each.
    EXPECT_EQ(flat.subMeshes[0].size(), 6u);
    EXPECT_TRUE(flat.uvs.empty());

    visualizer.edgeNormals.z = 0.6f;
    const Mesh& tilted = Draw({unitSquare});
    // A z share of 0.6 leaves sqrt(1 - 0.36) = 0.8 for the part in the plane, so the normal keeps
    // length 1. It tilts towards negative z, the viewer's side.
    EXPECT_THAT(tilted.normals[1], IsNear({-0.8f * d, 0.8f * d, -0.6f}));
}

TEST_F(PlainPolygonDrawing, BlendsTheNormalsOfAddedMidpoints) {
    visualizer.triangulationMode = Triangulator::Mode::GenerateConnectedMidpoints;
    // An L shape with six corners, the one at (1, 1) being concave. The corners come first in the
    // mesh, so added points start at index 6.
    const Mesh& mesh = Draw({Outline({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}})});
    ASSERT_GT(mesh.VertexCount(), 6);
    ASSERT_EQ(mesh.normals.size(), mesh.vertices.size());
    // The middle of each part faces the viewer; a point made on a cut between two corners blends their normals.
    int blended = 0;
    for (int i = 6; i < mesh.VertexCount(); ++i) {
        const Vector3 normal = mesh.normals[i];
        if (normal == Vector3(0, 0, -1)) continue;
        ++blended;
        EXPECT_EQ(normal.z, 0);
        // A mix of two different unit normals is shorter than 1 and is not normalized again: half
        // of (-d, d) and half of (d, d) is (0, d), about 0.71 long.
        EXPECT_LT(Length(normal), 1);
    }
    // Without this the test would pass even if no point had been blended.
    EXPECT_GT(blended, 0);
}

TEST_F(PlainPolygonDrawing, PutsSeveralPolygonsIntoOneMeshAndSkipsLines) {
    const Mesh& mesh = Draw({unitSquare, Outline({{5, 5}, {6, 6}}), Rectangle({2, 0}, {3, 1})});
    ASSERT_EQ(mesh.VertexCount(), 8);
    // The two-point outline adds no vertices, so the third polygon starts right after the first
    // square's four.
    EXPECT_EQ(mesh.vertices[4], Vector3(2, 0, 0));
    EXPECT_THAT(mesh.subMeshes[0], testing::Each(testing::Lt(8)));
    // Shows that the second square's indices were shifted by 4; unshifted, the highest would be 3.
    EXPECT_EQ(*std::ranges::max_element(mesh.subMeshes[0]), 7);
    EXPECT_EQ(mesh.normals.size(), 8u);

    // With nothing to fill there is still a renderer with a mesh, which Draw dereferences.
    const Mesh& empty = Draw({Outline({{0, 0}, {1, 1}}), Outline({})});
    EXPECT_EQ(empty.VertexCount(), 0);
}

TEST_F(PlainPolygonDrawing, RedrawsOnlyWhatItDrew) {
    IPolygonRenderer* renderer = visualizer.Visualize({unitSquare}, {}, kIdentity, false, nullptr, kWhite);
    visualizer.UpdateVisuals(renderer, {Rectangle({0, 0}, {4, 4})});
    const Mesh& mesh = *renderer->GetTransform()->GetSceneObject().GetComponent<MeshRenderer>()->mesh;
    // Index 2 is the corner opposite the first, so it shows the new size.
    EXPECT_EQ(mesh.vertices[2], Vector3(4, 4, 0));

    auto& bare = Components::PolygonRenderer::New(parent.GetTransform());
    // This renderer was not made by the visualizer, so the call must leave its object without a
    // MeshRenderer.
    visualizer.UpdateVisuals(&bare, {unitSquare});
    EXPECT_FALSE(parent.GetComponent<MeshRenderer>());
}

}  // namespace
}  // namespace Varkel
