/*
 * Covers the code that generates meshes: a builder for vertex channels and sub-meshes, a line that
 * lays copies of a mesh along a path, and a strip skinned to a chain of pieces. The fixtures Line
 * and Strip each offer a Build method that runs a frame and returns the generated mesh. Tests then
 * change an input and check which parts were rebuilt. The last test reads back the pixels a shader
 * component has drawn.
 */
#include "core/geometry/line_3d.h"
#include "core/geometry/line_renderer_plus.h"
#include "core/geometry/mesh_builder.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/texture.h"
#include "support/test_engine.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

TEST(MeshBuilder, WritesWholeChannelsAndEverySubMesh) {
    MeshBuilder builder;
    // Going to sub-mesh 5 creates the ones before it too. The triangle then goes into sub-mesh 1,
    // and all six lists are written, empty or not.
    builder.MoveToSpecificSubMesh(5);
    builder.MoveToSpecificSubMesh(1);
    builder.AddTriangle(kZero, kUp, kRight);
    // Two normals for three vertices make an incomplete channel, which is left out of the mesh.
    // Bind poses are not counted per vertex, so a single one is written.
    builder.normals.resize(2);
    builder.uvs.resize(3);
    builder.bindposes.resize(1);

    // The mesh starts with a normal to show that building clears channels the builder does not
    // supply.
    MeshData mesh{.normals = {kUp}};
    builder.BuildMeshData(mesh);
    EXPECT_THAT(mesh.normals, IsEmpty());
    EXPECT_EQ(mesh.uvs.size(), 3u);
    EXPECT_EQ(mesh.bindPoses.size(), 1u);
    EXPECT_EQ(mesh.subMeshes, (std::vector<std::vector<int>>{{}, {0, 1, 2}, {}, {}, {}, {}}));
    // Building drops the short channel, but copying from this builder throws.
    EXPECT_THROW(MeshBuilder().FillValues(builder), IndexOutOfRangeError);

    builder.Clear();
    // Clear goes back to sub-mesh 0, so the next one is 1.
    EXPECT_EQ(builder.MoveToNextSubMesh(), 1);
    EXPECT_THAT(builder.triangles(), IsEmpty());
    builder.BuildMeshData(mesh);
    // Without vertices no sub-meshes are written either, although the builder stands at sub-mesh
    // 1. Neither count can be negative, so a sum of 0 means both are 0.
    EXPECT_EQ(mesh.VertexCount() + mesh.SubMeshCount(), 0);
}

TEST(MeshBuilder, CopiesOnlyTheChannelsInUse) {
    MeshBuilder source, copy;
    source.FillValues(MeshData{.vertices = {kUp, kRight}, .colors = {kRed, kBlue}, .subMeshes = {{0}, {1}}});
    // triangles() shows the current sub-mesh. Filling from mesh data ends at the last one, filling
    // from another builder at the first.
    EXPECT_THAT(source.triangles(), ElementsAre(1));
    copy.FillValues(source);
    EXPECT_THAT(copy.triangles(), ElementsAre(0));

    // Appends vertex 0 of the source with each channel in use. Normals stay empty because neither
    // side has them.
    copy.AddFrom(source, 0);
    EXPECT_THAT(copy.colors, ElementsAre(kRed, kBlue, kRed));
    EXPECT_THAT(copy.normals, IsEmpty());
    copy.colors.clear();
    // Vertex 1 of the source replaces vertex 0 here. With its colours cleared the copy no longer
    // uses that channel, and the source's colours do not bring it back.
    copy.SetFrom(source, 1, 0);
    EXPECT_THAT(copy.vertices, ElementsAre(kRight, kRight, kUp));
    EXPECT_THAT(copy.colors, IsEmpty());
}

/// A straight line along z, 3 units of estimated length long, and a strip one unit long to lay on it.
struct Line : testing::Test {
    TestEngine engine;
    Line3D& line = engine.Spawn<Line3D>(R"({"components": {"Line3D": {"path": {
        "points": [[0, 0, 0], [0, 0, 2]], "controlMode": "Automatic", "autoControlLength": 0.33333333}}}})");
    // The strip's length runs along x, the axis that gets laid along the path. Its two triangles
    // sit in separate sub-meshes.
    Mesh& strip = New<Mesh>(MeshData{.vertices = {{1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {1, 1, 1}},
                                     .normals = std::vector(4, kRight),
                                     .subMeshes = {{1, 2, 3}, {1, 3, 0}}});

    // Returns the line's own mesh. A later build refills the same object, so copy the vertices to
    // compare them across builds.
    const Mesh& Build(Vector3 scale) {
        line.SetMesh(&strip);
        line.SetMeshScale(scale);
        engine.RunFrame();
        return *line.GetRenderer().mesh;
    }
};

TEST_F(Line, LaysWholeCopiesAndDropsTrianglesPastTheEnd) {
    const auto& collider = line.GetSceneObject().AddComponent<MeshCollider>();
    const Mesh& built = Build({1.2, 2, 3});
    EXPECT_EQ(collider.GetMesh(), &built);
    // At 1.2 each, two copies take 2.4 of the length 3. The third keeps only the two vertices at
    // its start, and its triangles are dropped.
    ASSERT_EQ(built.VertexCount(), 4 + 4 + 2);
    // The second copy ends at 2.4 of 3, which is 1.6 on a path 2 long. Height 1 scaled by 2 gives
    // y = 2, and depth 1 scaled by 3 gives x = -3.
    EXPECT_THAT(built.vertices[7], IsNear({-3, 2, 1.6}));
    EXPECT_THAT(built.normals[7], IsNear(kForward));
    EXPECT_THAT(built.subMeshes, ElementsAre(ElementsAre(0, 1, 3, 4, 5, 7), ElementsAre(0, 3, 2, 4, 7, 6)));
    // Once built, the line switches itself off until something changes.
    EXPECT_FALSE(line.Enabled());

    EXPECT_EQ(&Build(kOne), &built);
    EXPECT_EQ(built.subMeshes[0].size(), 9u) << "three copies fit exactly";
}

TEST_F(Line, HidesWithoutASegmentAndKeepsItsMeshWhenNothingCanBeTiled) {
    const int vertices = Build(kOne).VertexCount();
    // Copies with zero, nearly zero or undefined length could never fill the line, so the previous
    // mesh has to stay.
    for (float length : {0.f, 1e-12f, kNaN}) {
        strip.vertices[0].x = strip.vertices[3].x = length;
        strip.MarkChanged();
        line.SetDirty();
        line.ReconstructImmediate();
        EXPECT_EQ(line.GetRenderer().mesh->VertexCount(), vertices);
    }

    // A single point leaves no segment, which hides the renderer instead of keeping the old
    // picture.
    line.path.Points().RemoveLast();
    line.SetMeshScale({0, 5, -3});
    // The 0 and the -3 are both raised to 0.01.
    EXPECT_EQ(line.MeshScale(), Vector3(0.01f, 5, 0.01f));
    engine.RunFrame();
    EXPECT_FALSE(line.GetRenderer().Enabled());
}

TEST_F(Line, ARebuildFollowsEveryChangeOfWhatTheLineIsMadeFrom) {
    const auto& collider = line.GetSceneObject().AddComponent<MeshCollider>();
    const Mesh& built = Build(kOne);
    const std::vector<Vector3> first = built.vertices;
    // Rebuilds at once, checks that the same mesh was refilled under a higher version, and returns
    // a copy of its vertices.
    const auto rebuild = [&] {
        const unsigned version = built.Version();
        line.SetDirty();
        line.ReconstructImmediate();
        EXPECT_GT(built.Version(), version) << "the collider is told of each rebuild";
        EXPECT_EQ(collider.GetMesh(), &built);
        return built.vertices;
    };
    EXPECT_EQ(rebuild(), first);

    BezierPath3D::Point& end = line.path.Points().Last();
    // Each change is applied with 1 and undone with -1, and the undo must restore the vertices
    // exactly. The flip ignores its argument because toggling twice restores it anyway.
    const std::pair<std::string, std::function<void(float)>> changes[] = {
        {"point", [&](float by) { end.position.x += by; }},
        {"control", [&](float by) { end.leftControl.y += by; }},
        {"roll", [&](float by) { end.normalOffset += 90 * by; }},
        {"flip", [&](float) { line.path.flipNormals = !line.path.flipNormals; }},
        {"normals", [&](float by) { line.path.constantVector = by > 0 ? Normalize(kUp + kRight) : kUp; }},
        {"mesh",
         [&](float by) {
             strip.vertices[1].y += by;
             strip.MarkChanged();
         }},
    };
    for (const auto& [name, change] : changes) {
        change(1);
        EXPECT_NE(rebuild(), first) << name;
        change(-1);
        EXPECT_EQ(rebuild(), first) << name;
    }
}

TEST_F(Line, ACopyBuildsItsOwnMesh) {
    const Mesh& built = Build(kOne);
    const std::vector<Vector3> before = built.vertices;
    // If the copy shared the original's mesh, its new scale would show up in the vertices of the
    // original.
    Line3D& copy = Instantiate(line);
    copy.SetMeshScale({2, 2, 2});
    engine.RunFrame();
    EXPECT_EQ(built.vertices, before);
    EXPECT_NE(copy.GetRenderer().mesh->vertices, before);
}

/// Five pieces of length 1. At width 1 the caps are 0.5 long and a middle tile 1.
struct Strip : testing::Test {
    Strip() { line.SetStitchPositions({1}); }

    const Mesh& Build() {
        engine.RunFrame();
        return *line.Skin()->mesh;
    }

    // Takes one height per row from the vertices on the left edge. Neighbouring tiles do not share
    // vertices, so a height where two tiles meet appears more than once.
    void ExpectRowsAt(std::vector<float> heights) {
        std::vector<float> rows;
        for (const Vector3& vertex : Build().vertices) {
            if (vertex.x < 0) rows.push_back(vertex.y);
        }
        EXPECT_THAT(rows, Pointwise(FloatNear(1e-4f), heights));
    }

    TestEngine engine;
    LineRendererPlus& line = engine.Spawn<LineRendererPlus>("samples/core/line");
};

TEST_F(Strip, TilesBetweenItsCapsWithARowAtEveryJoint) {
    line.SetWidth(2);  // Caps of 1, then one tile of 2 and one squeezed into 1.
    ExpectRowsAt({0, 1, /**/ 1, 1, 2, 3, /**/ 3, 3, 4, /**/ 4, 4, 5});
    const Mesh& mesh = *line.Skin()->mesh;
    // Rows have two vertices, so 2 * 4 begins the fifth row, at height 2. That is halfway up the
    // first tile and on the joint between pieces 1 and 2, which therefore share its weight
    // equally.
    EXPECT_THAT(mesh.uvs[2 * 4 + 1], IsNear2({0.5, 0.5}));
    EXPECT_EQ(mesh.boneWeights[2 * 4], (BoneWeight{{1, 2}, {0.5f, 0.5f}}));

    line.SetWidth(10);  // The caps alone are too long.
    // Caps of 5 each would need 10, so both are squeezed to half of the length 5.
    ExpectRowsAt({0, 1, 2, 2.5, /**/ 2.5, 3, 4, 5});
    EXPECT_THAT(line.Skin()->Bake().vertices.back(), IsNear({5, 5, 0})) << "bind poses survive a mesh rebuild";
}

TEST_F(Strip, FollowsAPolyline) {
    line.Initialize(std::vector<Vector2>{{0, 0}, {0, 2}, {3, 2}}, 1);
    EXPECT_EQ(line.TotalLength(), 5);
    EXPECT_EQ(line.GetPieces().size(), 2u);
    // The line ends at (3, 2) heading right, so its last vertex lies half a width below that.
    EXPECT_THAT(line.Skin()->Bake().vertices.back(), IsNear({3, 1.5, 0}));
    EXPECT_THROW(line.Set(2, {1}), IndexOutOfRangeError);
}

TEST_F(Strip, RebuildsOnlyAsMuchAsAChangeNeeds) {
    line.SetHasColors(true);
    Build();
    const Ref<Transform> piece = line.GetPiece(4);
    // Moving a piece by hand serves as a marker. Changes of colour and width rebuild the mesh but
    // must leave the piece there.
    piece->SetLocalPosition({9, 9, 0});
    line.color.colorKeys = {{kRed, 0}, {kBlue, 1}};
    line.RefreshColors();
    EXPECT_EQ(Build().colors.back(), kBlue);
    line.SetWidth(2);
    Build();
    EXPECT_EQ(piece->LocalPosition().x, 9);

    line.SetPieceLength(2);
    Build();
    // A new piece length does lay out the pieces again: the fifth starts at 4 * 2 = 8.
    EXPECT_THAT(piece->LocalPosition(), IsNear({0, 8, 0}));
    // The count does not drop below one piece. The Ref to the destroyed fifth piece reads as null.
    line.SetPieceCount(0);
    Build();
    EXPECT_FALSE(piece);
    EXPECT_EQ(line.GetTransform().ChildCount(), 1);
}

TEST_F(Strip, ReportsAFaultOnceAndCatchesUpWhenItIsMended) {
    const LineRendererPlus::Sprites sprites = line.SpriteSet();
    line.SetSpriteSet({});
    // The fault persists over three frames but is logged a single time.
    engine.RunFrames(3);
    EXPECT_EQ(engine.TakeErrors("Middle sprite must be set."), 1);
    line.SetSpriteSet(sprites);
    Build();
    EXPECT_EQ(line.GetTransform().ChildCount(), 5);
}

TEST(ShaderTest, FillsTheWholeBlocksOfItsTexture) {
    TestEngine engine;
    TestScreen screen;
    const auto& renderer = engine.Spawn<Renderer>("samples/core/shader_test");
    engine.RunFrame();
    const Bitmap pixels = renderer.SharedMaterial()->texture.As<RenderTexture>()->ReadPixels();
    EXPECT_THAT(ToColor(pixels.At(20, 48)), IsColor("#33CCFF"));
    EXPECT_EQ(pixels.At(95, 55).b, 255);
    // The filled area stops at x 95 and y 55. The sum is 0 only if both neighbours have no blue.
    EXPECT_EQ(pixels.At(96, 55).b + pixels.At(95, 56).b, 0);
}

}  // namespace
}  // namespace Varkel
