/*
 * Draws polygons through the fixture's visualizer and inspects the resulting objects, materials
 * and meshes. A test first picks the parts with Use, then calls Draw, and reads the meshes through
 * MeshOf, where the sections come in the order fill, wall, edge with missing parts left out.
 * UpdateVisuals redraws an existing instance with whatever parts are chosen at that moment. The
 * later tests feed in broken outlines and let a component do the drawing.
 */
#include "visuals/polygons/polygon_renderer.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "support/test_engine.h"
#include "visuals/polygon_fixture.h"
#include "visuals/polygons/basic_polygon_visualizer.h"
#include "visuals/polygons/platforms/polygon_utilities.h"
#include "visuals/polygons/polygon_calculator.h"
#include "visuals/polygons/polygon_instance.h"

namespace Varkel {
namespace {

struct PolygonDrawing : testing::Test {
    // Places every drawing at (1, 2, 0) under the parent. Each call makes a new instance, and a
    // failed cast throws so that the test stops here and not at a null reference.
    PolygonInstance& Draw(std::vector<Polygon> polygons, Color color = kWhite) {
        auto* drawn = dynamic_cast<PolygonInstance*>(
            test.visualizer.Visualize(polygons, {1, 2, 0}, kIdentity, true, &parent.GetTransform(), color));
        if (!drawn) throw std::logic_error("The visualizer made no instance.");
        return *drawn;
    }

    // The section counts the parts in use, so the edge is 0 when drawn alone and 2 when all three
    // are on. An index out of range throws.
    static const Mesh& MeshOf(const PolygonInstance& instance, int section) {
        return *instance.meshFilters.at(section);
    }

    // Members are built in this order and destroyed in reverse, so the engine is there before the
    // visualizer and the parent object and outlasts them.
    TestEngine engine;
    TestVisualizer test;
    SceneObject& parent = SceneObject::Create("parent");
    // The height of 1 gives the walls their depth; a default outline has height 0.
    const Polygon square = Rectangle({0, 0}, {2, 2}, 1);
};

TEST_F(PolygonDrawing, PutsEachPartOnItsOwnObjectWithTheSkinInFront) {
    test.Use(false, false, true);
    PolygonInstance& edgeOnly = Draw({square});
    ASSERT_EQ(edgeOnly.meshRenderers.size(), 1u);
    // The first part always sits on the instance's own object; further parts become its children.
    EXPECT_EQ(&edgeOnly.meshRenderers[0]->GetTransform(), edgeOnly.GetTransform());
    EXPECT_EQ(edgeOnly.GetTransform()->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(edgeOnly.GetTransform()->Parent(), &parent.GetTransform());
    EXPECT_GT(MeshOf(edgeOnly, 0).VertexCount(), 0);

    test.Use(true, false, true);
    PolygonInstance& filled = Draw({square});
    ASSERT_EQ(filled.meshRenderers.size(), 2u);
    const Transform& skin = filled.meshRenderers[1]->GetTransform();
    EXPECT_EQ(skin.Parent(), filled.GetTransform());
    EXPECT_EQ(skin.LocalPosition(), Vector3(0, 0, -0.02f));
    EXPECT_EQ(filled.meshRenderers[0]->SharedMaterial(), &test.fill);
    EXPECT_EQ(filled.meshRenderers[1]->SharedMaterial(), &test.edge);
    EXPECT_EQ(MeshOf(filled, 0).VertexCount(), 4);
    // Four corners make two triangles, hence six indices.
    EXPECT_EQ(MeshOf(filled, 0).subMeshes.at(0).size(), 6u);
}

TEST_F(PolygonDrawing, JoinsThePartsAsSubMeshesInOrder) {
    test.visualizer.joinInnerOuterAndWallMeshesIntoOneObject = true;
    test.Use(true, true, true);
    PolygonInstance& all = Draw({square});
    ASSERT_EQ(all.meshRenderers.size(), 1u);
    EXPECT_THAT(all.meshRenderers[0]->materials, testing::ElementsAre(&test.fill, &test.wall, &test.edge));
    const Mesh& mesh = MeshOf(all, 0);
    ASSERT_EQ(mesh.SubMeshCount(), 3);
    EXPECT_EQ(mesh.subMeshes[0].size(), 6u);   // the fill: two triangles
    // Each quad is two triangles, so 4 * 2 * 3 = 24.
    EXPECT_EQ(mesh.subMeshes[1].size(), 24u);  // four wall quads
    // The skin sits in front of the fill, in the same mesh.
    EXPECT_EQ(mesh.vertices.at(mesh.subMeshes[2].front()).z, -0.02f);

    test.Use(false, true, true);
    PolygonInstance& wallAndEdge = Draw({square});
    // Without a fill the wall moves up to sub-mesh 0, and the materials must shift with it.
    EXPECT_THAT(wallAndEdge.meshRenderers[0]->materials, testing::ElementsAre(&test.wall, &test.edge));
    EXPECT_EQ(MeshOf(wallAndEdge, 0).SubMeshCount(), 2);
    EXPECT_EQ(MeshOf(wallAndEdge, 0).subMeshes[0].size(), 24u);
}

TEST_F(PolygonDrawing, RebuildsTheRenderersOnlyWhenThePartsChange) {
    test.Use(true, false, true);
    PolygonInstance& instance = Draw({square});
    // A separate handle, since the instance's own list is about to change. It turns false once the
    // renderer is destroyed.
    const Ref<MeshRenderer> skin = instance.meshRenderers[1];
    test.visualizer.UpdateVisuals(&instance, {Rectangle({0, 0}, {3, 3})});
    EXPECT_EQ(instance.meshRenderers[1], skin);
    // The renderer is the same but its mesh is new: the third corner of the larger rectangle is
    // now (3, 3).
    EXPECT_EQ(MeshOf(instance, 0).vertices[2], Vector3(3, 3, 0));

    test.Use(true, true, true);
    test.visualizer.UpdateVisuals(&instance, {square});
    ASSERT_EQ(instance.meshRenderers.size(), 3u);
    // Adding the wall changes the set of parts, so the old renderers are destroyed and all are
    // made again.
    EXPECT_FALSE(skin);
    // Three parts need two children, as the first uses the instance's own object. A leftover from
    // before would raise the count.
    EXPECT_EQ(instance.GetTransform()->ChildCount(), 2);
    EXPECT_EQ(instance.meshRenderers[2]->SharedMaterial(), &test.edge);
}

TEST_F(PolygonDrawing, MapsTheWallsAndTheFill) {
    test.Use(true, true, false);
    PolygonInstance& instance = Draw({square});
    // A wall texture twice as wide as high, on walls one high: one texture across every two units.
    const Mesh& walls = MeshOf(instance, 1);
    // Two vertices for each of the four corners, so neighbouring walls share them.
    ASSERT_EQ(walls.VertexCount(), 8);
    // Each side is two units long, so u grows by one from corner to corner. The outer parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{walls.uvs[0].x, walls.uvs[2].x, walls.uvs[4].x, walls.uvs[6].x}),
                testing::ElementsAre(0, 1, 2, 3));
    // Odd vertices are the far end of the wall, at z equal to the height.
    EXPECT_EQ(walls.vertices[1], Vector3(0, 0, 1));

    test.visualizer.globalScale = 1;
    test.Use(true, false, false);
    const PolygonInstance& fill = Draw({Outline({{1, 0}, {0, 1}, {0, 0}})});
    // At scale 1 the fill coordinate of this corner equals its position.
    EXPECT_THAT(MeshOf(fill, 0).uvs.at(0), IsNear2({1, 0}));
}

TEST_F(PolygonDrawing, WallsFaceOutwardWhicheverWayTheOutlineRuns) {
    test.Use(false, true, false);
    const Mesh& clockwise = MeshOf(Draw({square}), 0);
    const Mesh& anticlockwise = MeshOf(Draw({Reversed(square)}), 0);
    // Reversing the reversed square restores the very same corner list, start included, so the two
    // meshes can be compared exactly.
    EXPECT_EQ(clockwise.vertices, anticlockwise.vertices);
    EXPECT_EQ(clockwise.subMeshes, anticlockwise.subMeshes);
}

TEST_F(PolygonDrawing, KeepsTheColourItWasDrawnIn) {
    test.Use(true, false, true);
    const Color red{1, 0, 0, 1};
    PolygonInstance& instance = Draw({square}, red);
    EXPECT_EQ(instance.GetColor(), red);
    EXPECT_EQ(MeshOf(instance, 0).colors.at(0), red);

    // Clear is a colour like any other: the instance takes it, and a redraw keeps it.
    instance.SetColor(kClear);
    EXPECT_EQ(MeshOf(instance, 1).colors.at(0), kClear);
    test.visualizer.UpdateVisuals(&instance, {square});
    EXPECT_EQ(MeshOf(instance, 0).colors.at(0), kClear);

    const unsigned version = MeshOf(instance, 0).Version();
    instance.SetColor(Color{0, 0, 0, 0.000001f});
    // The new colour differs from the present one by a millionth in alpha. That counts as no
    // change, so the mesh is not written again.
    EXPECT_EQ(MeshOf(instance, 0).Version(), version);
}

TEST_F(PolygonDrawing, SurvivesDegenerateOutlines) {
    test.Use(true, true, true);
    BasicPolygonVisualizer& basic = New<BasicPolygonVisualizer>();
    struct Case {
        const char* what;
        std::vector<Polygon> polygons;
        // Whether the skin mesh is expected to have vertices. The fill and the walls are held only
        // to valid indices and finite positions.
        bool drawsSkin;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"no polygons", {}, false},
        {"no corners", {Outline({})}, false},
        {"one corner", {Outline({{1, 1}})}, false},
        {"two corners", {Outline({{0, 0}, {2, 0}})}, true},
        {"one point repeated", {Outline({{1, 1}, {1, 1}, {1, 1}, {1, 1}})}, false},
        {"repeated corners", {Outline({{0, 0}, {0, 0}, {0, 2}, {2, 2}, {2, 2}, {2, 0}, {0, 0}})}, true},
        {"no area", {Outline({{0, 0}, {1, 1}, {2, 2}, {3, 3}})}, true},
        {"anticlockwise", {Reversed(square)}, true},
        {"bow tie", {Outline({{0, 0}, {2, 2}, {2, 0}, {0, 2}})}, true},
        {"needle", {Outline({{0, 0}, {10, 0.001f}, {0, 0.002f}})}, true},
        {"a point not a number", {Outline({{0, 0}, {nan, 1}, {2, 2}, {2, 0}})}, true},
        {"a good one after a bad one", {Outline({{0, 0}}), square}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PolygonInstance& instance = Draw(c.polygons);
        // All three parts exist even when they have nothing to show, so section 2 is the skin in
        // every case.
        ASSERT_EQ(instance.meshFilters.size(), 3u);
        const Mesh& skin = MeshOf(instance, 2);
        EXPECT_EQ(skin.VertexCount() > 0, c.drawsSkin);
        // The plain drawer, the smoothing and the colliders take the same outlines.
        IPolygonRenderer* plain = basic.Visualize(c.polygons, {}, kIdentity, true, nullptr, kWhite);
        const Mesh& flat = *plain->GetTransform()->GetSceneObject().GetComponent<MeshRenderer>()->mesh;
        const std::vector<Polygon> smooth = PolygonUtilities::GetSubdividedPolygon(c.polygons, 4, 0.3f);
        // The colliders pile up on the one parent over the cases, and the frame below runs with
        // them in place.
        for (const Polygon& polygon : c.polygons) PolygonUtilities::AddCollider(parent, polygon, 0);
        engine.RunFrame();

        for (const Mesh* mesh : {&MeshOf(instance, 0), &MeshOf(instance, 1), &skin, &flat}) {
            // An index past the last vertex would make the renderer read outside the mesh, so this
            // holds even for the outline with a bad number.
            for (int index : mesh->Triangles()) EXPECT_LT(index, mesh->VertexCount());
            // Here the input itself is not finite, so only the indices are checked. The row is
            // found by its text, which must match the table.
            if (std::string_view(c.what) == "a point not a number") continue;
            for (Vector3 vertex : mesh->vertices) EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y));
            for (const Polygon& polygon : smooth) {
                for (const Corner& corner : polygon.corners) EXPECT_TRUE(std::isfinite(corner.position.x));
            }
        }
    }
}

TEST_F(PolygonDrawing, ABehaviourDrawsItsOwnPolygonsWhenEnabled) {
    test.Use(true, false, false);
    SceneObject& object = SceneObject::Create("drawing");
    // Kept inactive while the data is filled in; the drawing is made on enabling and would
    // otherwise start from empty data.
    object.SetActive(false);
    // A mesh that the object already shows, and that others may share, is left as it is.
    Mesh& shared = New<Mesh>(MeshData{.vertices = {kZero}});
    object.AddComponent<MeshRenderer>().mesh = shared;
    auto& renderer = object.AddComponent<PolygonRenderer>();
    renderer.data.polygons = {square};
    renderer.data.visualizer = test.visualizer;
    renderer.data.color = kBlue;
    object.SetActive(true);
    ASSERT_TRUE(renderer.Instance());
    // The behaviour draws on its own object and does not add one for the instance.
    EXPECT_EQ(renderer.Instance()->GetTransform(), &object.GetTransform());
    EXPECT_EQ(object.GetComponent<MeshRenderer>()->mesh->colors.at(0), kBlue);
    EXPECT_EQ(object.GetComponent<MeshRenderer>()->mesh->VertexCount(), 4);
    // One vertex, as at the start: the four corners went into a mesh of the object's own.
    EXPECT_EQ(shared.VertexCount(), 1);
}

}  // namespace
}  // namespace Varkel
