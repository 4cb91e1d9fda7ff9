/*
 * Cuts and simplifies bare mesh builders, with no scene objects involved, and judges the results
 * mostly by their geometry. Stock shapes or hand-made fans are turned into builders, passed to the
 * shared slicer or simplifier, and then summed up triangle by triangle. Volume and area show
 * whether the shape was kept, and the leak shows whether a surface is still closed. The slicer
 * hands its halves back through pointers, and the tests finish reading them before they ask for
 * another cut.
 */
#include "characters/slicing/simplifier.h"
#include "characters/slicing/slicer.h"
#include "platform/render/mesh.h"
#include "platform/render/modelling/shapes.h"
#include "support/test_engine.h"

namespace Varkel::Kolvark {
namespace {

MeshBuilder BuilderOf(const MeshData& mesh) {
    MeshBuilder builder;
    builder.FillValues(mesh);
    return builder;
}

struct Measures {
    float volume = 0;
    float area = 0;
    /// The sum of the faces' area vectors, which is zero for a closed surface.
    Vector3 leak = kZero;
    int triangles = 0;
};

// Half the cross product of two edges is a triangle's area vector. Its dot product with a corner,
// divided by 3, is the signed volume of the tetrahedron reaching to the origin. The sum is the
// enclosed volume only for a closed surface wound outward: a box of side 2 has six faces of area 4
// at distance 1, each giving 4/3, so 8 in all.
Measures Measure(const MeshBuilder& mesh) {
    Measures sum;
    for (const std::vector<int>& indices : mesh.subTriangles.Span()) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            // The checked access makes an index beyond the vertices throw instead of reading stray
            // memory.
            const auto corner = [&](int which) { return mesh.vertices.at(indices[i + which]); };
            const Vector3 face = Cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.f;
            sum = {sum.volume + Dot(corner(0), face) / 3, sum.area + Length(face), sum.leak + face, sum.triangles + 1};
        }
    }
    return sum;
}

TEST(Slicer, RandomPlanesGiveClosedHalvesThatAddUpOrNoCut) {
    TestEngine engine;
    // The fixed seed gives the same planes on every run, so a failure can be repeated.
    RandomGenerator random(10);
    int cuts = 0;
    for (const MeshData& solid :
         {Shapes::Box({1, 2, 1}), Shapes::Capsule(0.6f, 0.4f, 1, 12), Shapes::Cylinder(1, 0, 2, 0, 9)}) {
        const float whole = Measure(BuilderOf(solid)).volume;
        for (int round = 0; round < 600; ++round) {
            // Planes through vertices of the solid itself bring the edge cases that a random plane
            // hardly meets. Three picks may also coincide, which defines no plane, and the last
            // entry has no normal at all. For these the slicer may refuse, but it must not return
            // broken halves.
            const auto vertex = [&] { return random.Pick(solid.vertices); };
            const std::array planes{Plane{random.OnUnitSphere(), random.Range(-1.f, 1.f)},
                                    Plane::FromNormalAndPoint(random.OnUnitSphere(), vertex()),
                                    Plane::FromPoints(vertex(), vertex(), vertex()), Plane{kZero, 0}};
            for (const Plane& plane : planes) {
                // A fresh builder for each plane keeps whatever a cut does to its source away from
                // the next one.
                MeshBuilder source = BuilderOf(solid);
                const auto [positive, negative, result] = Slicer::Shared().Slice(source, plane, 0, UVType::Circular);
                ASSERT_EQ(positive != nullptr, result == CutResult::Cutted);
                if (!positive) continue;
                ++cuts;
                // The allowance is a share of the whole: the box of volume 2 may be off by 0.004.
                ASSERT_NEAR(Measure(*positive).volume + Measure(*negative).volume, whole, whole * 2e-3);
                // The factor turns the negative half's distances round, so one comparison serves
                // both: -0.3 times -1 is 0.3, on the right side.
                for (const auto& [half, side] : {std::pair(positive, 1.f), std::pair(negative, -1.f)}) {
                    // A half without its flat cap would leak by a vector as long as the cap's
                    // area.
                    ASSERT_THAT(Measure(*half).leak, IsNear(kZero, 5e-3f));
                    for (std::size_t i = 0; i < half->vertices.size(); ++i) {
                        ASSERT_GT(plane.SignedDistance(half->vertices[i]) * side, -2 * Slicer::kEpsilon);
                        ASSERT_TRUE(IsFinite(half->normals.at(i)) && IsFinite(ToVector3(half->uvs.at(i))));
                    }
                }
            }
        }
    }
    // Three solids, 600 rounds and four planes make 7200 tries, of which 1800 use the zero plane.
    // Without this floor a slicer that refused everything would pass, since refusals skip the
    // checks above.
    EXPECT_GT(cuts, 3000);
}

TEST(Slicer, CapsGoToTheirSubMeshAndFaceOutward) {
    TestEngine engine;
    MeshBuilder box = BuilderOf(Shapes::Box({2, 2, 2}));
    EXPECT_EQ(Slicer::Shared().Slice(box, {kUp, 3}, 1, UVType::Naive).result, CutResult::AllPositive);
    // The top face lies exactly on this plane, at distance 0, and everything else is below.
    // Touching does not count as a cut.
    EXPECT_EQ(Slicer::Shared().Slice(box, {kUp, -1}, 1, UVType::Naive).result, CutResult::AllNegative);

    const SlicedMeshData halves = Slicer::Shared().Slice(box, {kUp, -0.5f}, 1, UVType::Circular);
    // The box reaches from -1 to 1, so the part above 0.5 is a slab of 2 by 2 by 0.5.
    EXPECT_NEAR(Measure(*halves.positiveMeshBuilder).volume, 2, 1e-4);
    for (const auto& [half, facing] :
         {std::pair(halves.positiveMeshBuilder, kDown), std::pair(halves.negativeMeshBuilder, kUp)}) {
        // Six indices are the two triangles of a square. The sides' diagonals cross the plane too
        // and give points midway along the cap's edges, which would add triangles if they were
        // kept.
        ASSERT_EQ(half->subTriangles.array[1].size(), 6u) << "points along the edges are dropped";
        for (const int corner : half->subTriangles.array[1]) {
            EXPECT_THAT(half->normals[corner], IsNear(facing));
            EXPECT_NEAR(Distance(half->uvs[corner], {0.5f, 0.5f}), 0.5, 1e-4);
        }
    }
}

TEST(Slicer, NeighboursShareANewVertexWhoseChannelsBlendByTheSquaredShare) {
    TestEngine engine;
    MeshBuilder fan;
    fan.vertices = {{0, 1, 0}, {-1, -1, 0}, {0, -1, 0}, {1, -1, 0}};
    fan.colors = {kWhite, kBlack, kBlack, kBlack};
    fan.triangles() = {0, 2, 1, 0, 3, 2};

    const MeshBuilder& tip = *Slicer::Shared().Slice(fan, {kUp, 0}, 0, UVType::Naive).positiveMeshBuilder;
    // The plane crosses three edges halfway, and the middle one belongs to both triangles. The tip
    // and three new vertices make four; an unshared middle one would make five.
    ASSERT_EQ(tip.vertices.size(), 4u);
    // The new vertex lies halfway from white to black, so white's share is 0.5 and its square
    // 0.25. A plain linear blend would give 0.5.
    EXPECT_NEAR(tip.colors[1].r, 0.25, 1e-5);
    EXPECT_TRUE(tip.normals.empty() && tip.uvs.empty());
}

TEST(Simplifier, FlattensASheetAndACutBoxWithoutChangingTheirShape) {
    TestEngine engine;
    MeshBuilder sheet = BuilderOf(Shapes::Sheet({2, 2}, {2, 2}));
    Simplifier::Shared().Simplify(sheet, 0.01f);
    EXPECT_LE(Measure(sheet).triangles, 3) << "of 8";
    EXPECT_NEAR(Measure(sheet).area, 4, 1e-5);
    // Doubling a coordinate and taking away 1 maps 0 to 1 onto -1 to 1, the sheet's own extent.
    // Absolute values let an axis run either way.
    for (std::size_t i = 0; i < sheet.vertices.size(); ++i)
        EXPECT_THAT(Abs(ToVector3(sheet.uvs.at(i) * 2.f - 1.f)), IsNear(Abs(sheet.vertices[i])));

    MeshBuilder box = BuilderOf(Shapes::Box({2, 2, 2}));
    MeshBuilder& half = *Slicer::Shared().Slice(box, {kUp, 0}, 0, UVType::Naive).positiveMeshBuilder;
    Simplifier::Shared().Simplify(half, 0.01f);
    // Two triangles for each of six faces is the least that a closed box can have, so the points
    // left by the cut are gone.
    EXPECT_EQ(Measure(half).triangles, 12);
    EXPECT_NEAR(Measure(half).volume, 4, 1e-4);
}

TEST(Simplifier, KeepsPeaksCrowdedVerticesAndPinches) {
    TestEngine engine;
    // Builds a fan of triangles round a centre raised by the peak, leaves out the wedges listed as
    // missing, and returns how many vertices survive. It starts with one more than the rim, and
    // the remainder closes the ring: with a rim of 8 the last wedge is 0, 8, 1.
    const auto verticesLeft = [](int rim, float peak, const std::vector<int>& missing = {}) {
        MeshBuilder fan;
        fan.vertices = {kUp * peak};
        for (int i = 0; i < rim; ++i) {
            fan.vertices.push_back(AngleAxis(360.f * i / rim, kUp) * kForward);
            if (std::ranges::count(missing, i) == 0) fan.AddTriangle(0, 1 + i, 1 + (i + 1) % rim);
        }
        Simplifier::Shared().Simplify(fan, 0.01f);
        return fan.vertices.size();
    };
    // Only the flat centre can go without changing the outline, so nine vertices become eight.
    EXPECT_EQ(verticesLeft(8, 0), 8u);
    EXPECT_EQ(verticesLeft(8, 0.5f), 9u);
    // This centre is just as flat, but it has nine neighbours and stays.
    EXPECT_EQ(verticesLeft(9, 0), 10u);
    // Without wedges 0 and 4 the centre is the one point where two separate fans meet, so it must
    // stay.
    EXPECT_EQ(verticesLeft(8, 0, {0, 4}), 9u);
}

}  // namespace
}  // namespace Varkel::Kolvark
