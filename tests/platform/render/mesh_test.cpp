/*
 * Checks meshes by measuring them: signed volume, closedness, bounds, normals, colours and bone
 * weights. Model builds most of them from inline JSON through Assets, and Volume and IsClosed then
 * judge the triangles alone, without relying on the stored normals. The last two tests fill a Mesh
 * by hand and pose a skinned one. Each test creates its TestEngine before it loads, creates or
 * spawns anything.
 */
#include "platform/render/mesh.h"

#include <map>

#include "platform/render/skinned_mesh_renderer.h"
#include "support/near.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Mesh& Model(std::string_view json) {
    return static_cast<Mesh&>(Assets::LoadInline(Json::Parse(json), &Mesh::StaticType()));
}

/// Negative if the triangles face inwards.
float Volume(const MeshData& mesh) {
    // Adds up the signed tetrahedra between the origin and each triangle, six times too large
    // until the final division. Whatever lies outside the solid cancels, so the position of the
    // origin does not matter, but only as long as the mesh is closed.
    const std::vector<int> corners = mesh.Triangles();
    float sum = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
        sum += Dot(mesh.vertices[corners[i]], Cross(mesh.vertices[corners[i + 1]], mesh.vertices[corners[i + 2]]));
    }
    return sum / 6;
}

/// Whether every edge is met by one running the other way, going by position.
bool IsClosed(const MeshData& mesh) {
    const std::vector<int> corners = mesh.Triangles();
    const auto place = [&](size_t corner) {
        // Corners may share a place without sharing a vertex, as at a hard edge where the normals
        // differ. Rounding to steps of 1/9973 gives them equal integer keys, which a map can
        // order.
        const Vector3Int rounded(glm::round(mesh.vertices[corners[corner]] * 9973.f));
        return std::array{rounded.x, rounded.y, rounded.z};
    };
    std::map<std::array<std::array<int, 3>, 2>, int> balance;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The third corner of a triangle leads back to its first: corner 5 is joined to corner 3.
        const auto from = place(i), to = place(i % 3 == 2 ? i - 2 : i + 1);
        // An edge counts up for its own direction and down for the opposite one, so a neighbour
        // running the other way brings both entries back to 0. An edge whose ends round to the
        // same place cancels itself, which lets collapsed triangles pass.
        ++balance[{from, to}];
        --balance[{to, from}];
    }
    // With no triangles the map is empty and all_of would hold, so an empty mesh is ruled out
    // separately.
    return !corners.empty() && std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Model, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
    TestEngine engine;
    const struct {
        const char* json;
        Vector3 size;
        // Worked out by formula. The capsule [1, 5] is a cylinder 3 high plus two half spheres: 3
        // pi + 4 pi / 3 = 13 pi / 3. The hollow blend is 4 pi / 3 * (1.5^3 - 1^3) = 19 pi / 6.
        float volume;
    } cases[] = {
        {R"({ "box": [1, 2, 3] })", {1, 2, 3}, 6},
        {R"({ "box": 1, "scale": [-1, 2, 3] })", {1, 2, 3}, 6},
        {R"({ "roundedBox": [2, 2, 4], "radius": 1 })", {2, 2, 4}, kPi * 10 / 3},
        {R"({ "sphere": [1, 2, 3] })", {2, 4, 6}, kPi * 8},
        {R"({ "capsule": [1, 5] })", {2, 5, 2}, kPi * 13 / 3},
        {R"({ "chain": [[0, 0, 0], [3, 0, 0]], "radius": 1 })", {5, 2, 2}, kPi * 13 / 3},
        {R"({ "cylinder": [1, 3] })", {2, 3, 2}, kPi * 3},
        {R"({ "cone": [1, 3] })", {2, 3, 2}, kPi},
        {R"({ "torus": [2, 0.5] })", {5, 1, 5}, kPi * kPi},
        {R"({ "lathe": [[0, 5], [1, 5], [1, 2], [0, 2]] })", {2, 3, 2}, kPi * 3},
        {R"({ "extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "bevel": 0.1 })", {2, 2, 1}, 3},
        {R"({ "tube": [[0, 0, 0], [0, 0, 3]], "radius": 1 })", {2, 2, 5}, kPi * 13 / 3},
        {R"({ "box": 1, "position": [2, 0, 0], "mirror": "x", "repeat": { "count": 3, "step": [0, 2, 0] } })",
         {5, 5, 1},
         6},
        {R"({ "use": { "box": 1 }, "position": [0, 2, 0], "radial": { "count": 4, "axis": "z" } })", {5, 5, 1}, 4},
        {R"({ "cell": 0.2, "blend": [{ "capsule": [1, 5] }] })", {2, 5, 2}, kPi * 13 / 3},
        {R"({ "cell": 0.1, "blend": [{ "sphere": 1.5 }, { "sphere": 1, "subtract": true }] })",
         {3, 3, 3},
         kPi * 19 / 6},
    };
    for (const auto& [json, size, volume] : cases) {
        SCOPED_TRACE(json);
        const Mesh& mesh = Model(json);
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_THAT(mesh.GetBounds().Size(), IsNear(size, 0.06f));
        // Flat facets make round shapes a little smaller, hence the margin of 6%. The sign counts
        // too: a box scaled by -1 would come out as -6 if its triangles were not turned round
        // again.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.06f);
        const std::vector<Vector3> facing = mesh.MeasureNormals();
        for (int i = 0; i < mesh.VertexCount(); ++i) {
            // A zero normal has no direction to compare. Between unit vectors, 0.8 allows an angle
            // of about 37 degrees.
            if (facing[i] != kZero) {
                ASSERT_GT(Dot(facing[i], mesh.normals[i]), 0.8f) << "vertex " << i;
            }
        }
    }
}

TEST(Model, PartsKeepTheirColoursAndSubMeshes) {
    TestEngine engine;
    const Mesh& mesh =
        Model(R"({ "parts": [{ "quad": 1 }, { "color": "#FF0000", "subMesh": 1, "parts": [{ "box": 1 }] }] })");
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    // Two triangles of the quad give six indices. The box goes to the second list because the
    // subMesh of the outer part reaches the parts nested in it, as does the colour.
    EXPECT_EQ(mesh.subMeshes[0].size(), 6u);
    EXPECT_EQ(mesh.colors.at(mesh.subMeshes[0][0]), kWhite);
    EXPECT_EQ(mesh.colors.at(mesh.subMeshes[1][0]), kRed);
}

TEST(Model, MistakesAreNamed) {
    TestEngine engine;
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "sphere": 1, "radios": 2 })", "radios"},
        {R"({ "ball": 1 })", "expected a shape"},
        {R"({ "box": [1, 0, 1] })", "above 0"},
        {R"({ "blend": [{ "torus": [2, 1] }] })", "can be blended"},
        {R"({ "sphere": 1, "position": "Nose", "rig": "samples/render/rig" })", "no bone \"Nose\""},
        {R"({ "vertices": [0, 1, 2], "triangles": [0, 1, 3] })", "no such vertex"},
        {R"({ "piece": "Tail", "of": "samples/render/figure_skin" })", "no bone \"Tail\""},
    };
    for (const auto& [json, message] : cases) {
        // The load runs inside the lambda so that the matcher can catch what it throws.
        EXPECT_THAT([json = json] { Model(json); }, ThrowsMessage<ContentError>(HasSubstr(message))) << json;
    }
}

TEST(Model, FingersThatStandApartGetNoWebAndMoveAlone) {
    TestEngine engine;
    const Mesh& hand = Model(R"({ "rig": { "Palm": [0, 0, 0], "Left": [-0.3, 0, 0], "Right": [0.3, 0, 0] },
        "cell": 0.05, "smooth": 0.6, "blend": [
          { "sphere": 0.6, "position": "Palm" },
          { "chain": ["Right", ["Right", 0, 0, 3]], "radius": 0.22, "mirror": "x", "apart": true }] })");
    for (int i = 0; i < hand.VertexCount(); ++i) {
        const Vector3 vertex = hand.vertices[i];
        // Close to the palm the sphere and the fingers are meant to blend, so only the outer half
        // of the fingers, which end beyond z = 3, is looked at.
        if (vertex.z < 1.5f) continue;
        // The fingers run along x = -0.3 and 0.3 with a radius of 0.22, which puts their inner
        // sides 0.08 from the middle. The limit leaves 0.02 for the coarseness of the cells, while
        // a web would have vertices around x = 0.
        ASSERT_GT(std::abs(vertex.x), 0.06f);
        ASSERT_EQ(hand.boneNames[hand.boneWeights[i].bones[0]], vertex.x < 0 ? "Left" : "Right");
        ASSERT_EQ(hand.boneWeights[i].weights[0], 1);
    }
}

TEST(Model, PiecesAreClosedAndAddUpToTheSkinAndSegmentsSitOnTheirBone) {
    TestEngine engine;
    const Mesh& skin = Assets::Load<Mesh>("samples/render/figure_skin");
    const Mesh& leg = Model(R"({ "piece": ["LeftThigh", "LeftShin"], "of": "samples/render/figure_skin" })");
    const Mesh& rest = Model(R"({ "of": "samples/render/figure_skin",
        "piece": ["Hip", "Head", "LeftArm", "LeftForearm", "RightArm", "RightForearm", "RightThigh", "RightShin"] })");
    EXPECT_TRUE(IsClosed(skin) && IsClosed(leg) && IsClosed(rest));
    EXPECT_LT(leg.GetBounds().center.x, -0.2f);
    // Where the skin is cut, both pieces are capped. The two caps face opposite ways, so their
    // shares cancel and the sum is that of the whole.
    EXPECT_NEAR(Volume(leg) + Volume(rest), Volume(skin), 0.01f);

    const Mesh& head = Model(R"({ "segment": "Head", "of": "samples/render/figure_skin" })");
    EXPECT_TRUE(IsClosed(head));
    EXPECT_THAT(head.GetBounds().center, IsNear({0, 0.68f, 0}, 0.01f));
    EXPECT_THAT(head.GetBounds().extents, IsNear(Vector3(0.72f), 0.03f));
}

TEST(Mesh, FollowsItsChannelsAndKeepsBindPosesWhenCleared) {
    TestEngine engine;
    Mesh& mesh = New<Mesh>();
    mesh.bindPoses.resize(2);
    mesh.vertices = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}};
    mesh.uvs = {{0, 0}, {1, 0}, {0, 1}};
    // Filling list 1 brings an empty list 0 into being, which makes the count 2.
    mesh.SetTriangles(std::array{0, 1, 2}, 1);
    mesh.RecalculateNormals();
    mesh.RecalculateTangents();
    EXPECT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(4, 2, 0));
    // The edges from the first vertex are (0, 2, 0) and (4, 0, 0); their cross product (0, 0, -8)
    // points back.
    EXPECT_EQ(mesh.normals[0], kBack);
    // u grows from the first vertex to the second, so the tangent is +y. v grows along +x, which
    // equals normal x tangent, so w is 1.
    EXPECT_EQ(mesh.tangents[0], Vector4(0, 1, 0, 1));

    mesh.Clear();
    EXPECT_EQ(mesh.GetBounds(), Bounds());
    EXPECT_EQ(mesh.bindPoses.size(), 2u);
}

TEST(SkinnedMeshRenderer, BakesBlendShapesAndThenBonesIntoItsOwnSpace) {
    TestEngine engine;
    SceneObject& object =
        engine.Spawn(R"({ "scale": 2, "children": { "Tip": { "position": [0, 4, 0] }, "Skin": { "skin": {
        "mesh": { "rig": { "Tip": [0, 4, 0] }, "box": 1, "position": ["Tip", 0, 1, 0],
                  "blendShapes": { "Far": { "move": [0, 2, 0] } } } } } } })",
                     Vector3(10, 0, 0));
    auto& skin = *object.GetComponentInChildren<SkinnedMeshRenderer>();
    object.GetTransform().Find("Tip")->SetLocalEulerAngles({0, 0, -90});
    // The box sits 1 above Tip, and the turn by -90 about z lays that along +x: (0, 4, 0) + (1, 0,
    // 0). Scaled by 2 and moved by 10, this is (12, 8, 0).
    EXPECT_THAT(skin.GetBounds().center, IsNear({12, 8, 0}));

    skin.SetBlendShapeWeight(0, 50);
    // Half of the move adds 1 while the box is still unturned, so it is 2 from Tip before the bone
    // swings it to +x. The other order would give (1, 5, 0).
    EXPECT_THAT(skin.Bake().MeasureBounds().center, IsNear({2, 4, 0}));
    skin.SetBlendShapeWeight(1, 50);
    EXPECT_EQ(engine.TakeErrors("no blend shape 1"), 1);
}

}  // namespace
}  // namespace Varkel
