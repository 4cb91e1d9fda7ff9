#include "core/geometry/mesh_builder.h"
#include "support/test_engine.h"
#include "visuals/polygon_fixture.h"
#include "visuals/polygons/polygon_edge_corner_module.h"

namespace Varkel {
namespace {

using Module = PolygonCalculatorEdgeCornerModule;
using Type = Module::CornerEdgeType;
using testing::ElementsAre;

struct EdgeAndCornerDrawing : testing::Test {
    void Draw(const Polygon& polygon) {
        builder.Clear();
        module.DrawEdgesAndCorners(polygon, test.visualizer, builder);
    }

    std::vector<Type> CornerTypes() const {
        std::vector<Type> types;
        for (const auto& point : module.CalculationCache().Span()) {
            if (point.isCorner) types.push_back(point.cornerEdgeType);
        }
        return types;
    }

    std::vector<Type> SegmentTypes() const {
        std::vector<Type> types;
        for (const auto& segment : module.LineSegments().Span()) types.push_back(segment.edgeCornerEdgeType);
        return types;
    }

    /// The x of every lower vertex of the strips.
    std::vector<float> LowerXs() const {
        std::vector<float> xs;
        for (size_t i = 0; i < builder.vertices.size(); i += 2) xs.push_back(builder.vertices[i].x);
        return xs;
    }

    void OnlyTopSprites() {
        test.visualizer.leftEdgeSprites.clear();
        test.visualizer.rightEdgeSprites.clear();
        test.visualizer.bottomEdgeSprites.clear();
    }

    TestEngine engine;
    TestVisualizer test;
    Module module = Module::New();
    MeshBuilder builder;
    const Polygon wide = Rectangle({0, 0}, {4, 2});
};

TEST_F(EdgeAndCornerDrawing, SkinsARectangleWithFourStripsAndFourCorners) {
    Draw(wide);
    EXPECT_THAT(CornerTypes(), ElementsAre(Type::BottomLeftCorner, Type::TopLeftCorner, Type::TopRightCorner,
                                           Type::BottomRightCorner));
    EXPECT_THAT(SegmentTypes(), ElementsAre(Type::LeftEdge, Type::TopEdge, Type::RightEdge, Type::BottomEdge));
    // Half a corner sprite is taken off each end: 1 + 3 + 1 + 3 edge sprites, then four corner quads.
    EXPECT_EQ(builder.triangles().size(), (8 + 4) * 2 * 3u);
    EXPECT_EQ(builder.uvs.size(), builder.vertices.size());

    // A corner sprite with its pivot in the middle is centred on its corner.
    const auto& topLeft = module.CalculationCache().array[1];
    EXPECT_THAT(topLeft.innerIntersectVertex, IsNear2({0.5f, 1.5f}));
    EXPECT_THAT(topLeft.outerIntersectVertex, IsNear2({-0.5f, 2.5f}));
    EXPECT_THAT(topLeft.nextVertex, IsNear2({0.5f, 2.5f}));
    EXPECT_THAT(topLeft.prevVertex, IsNear2({-0.5f, 1.5f}));
}

TEST_F(EdgeAndCornerDrawing, DrawsTheSameWhicheverWayTheOutlineRuns) {
    Draw(wide);
    const MeshBuilder clockwise = builder;
    Draw(Reversed(wide));
    EXPECT_EQ(builder.vertices, clockwise.vertices);
    EXPECT_EQ(builder.triangles(), clockwise.triangles());
}

TEST_F(EdgeAndCornerDrawing, LeavesOutCornersOutsideTheAngleRange) {
    test.visualizer.minimumCornerAngle = 100;
    OnlyTopSprites();
    Draw(wide);
    EXPECT_THAT(CornerTypes(), ElementsAre(Type::Unassigned, Type::Unassigned, Type::Unassigned, Type::Unassigned));
    // No quads; the top strip runs from corner to corner, meeting each along the corner's bisector.
    EXPECT_EQ(builder.triangles().size(), 4 * 2 * 3u);
    const float bend = 0.5f * std::sqrt(0.5f);
    EXPECT_THAT(LowerXs(), testing::Pointwise(testing::FloatNear(1e-4f),
                                              std::vector{bend, 1.f, 1.f, 2.f, 2.f, 3.f, 3.f, 4 - bend}));
}

TEST_F(EdgeAndCornerDrawing, SqueezesTheSpritesOfARunToFitIt) {
    test.visualizer.minimumCornerAngle = 100;
    OnlyTopSprites();
    const Polygon box = Rectangle({0, 0}, {2.5f, 1});
    Draw(box);
    // Three sprites of one unit on 2.5 units. Half a sprite inside and half outside the outline.
    const float bend = 0.5f * std::sqrt(0.5f);
    const std::vector<float> xs = LowerXs();
    ASSERT_EQ(xs.size(), 6u);
    EXPECT_NEAR(xs[1], 2.5f / 3, 1e-4f);
    EXPECT_NEAR(xs[3], 5.f / 3, 1e-4f);
    EXPECT_NEAR(xs[5], 2.5f - bend, 1e-4f);
    EXPECT_EQ(builder.vertices[2].y, 0.5f);
    EXPECT_EQ(builder.vertices[3].y, 1.5f);

    // Never below the minimum: the third sprite is cut where the run ends, and shows only that much of itself.
    test.visualizer.edgeSpriteMinimumStretchValue = 0.9f;
    Draw(box);
    EXPECT_THAT(LowerXs(),
                testing::Pointwise(testing::FloatNear(1e-4f), std::vector{bend, 0.9f, 0.9f, 1.8f, 1.8f, 2.5f - bend}));
    const Sprite& top = *test.visualizer.topEdgeSprites[0];
    EXPECT_NEAR(builder.uvs.back().x, (top.rect.x + top.rect.width * 0.7f / 0.9f) / 400, 1e-4f);
}

TEST_F(EdgeAndCornerDrawing, MergesTheCornersOfARunTooShortToShow) {
    test.visualizer.minimumEdgeDrawLength = 1;
    Draw(Rectangle({0, 0}, {1.5f, 3}));
    // Top and bottom are both too short.
    EXPECT_THAT(SegmentTypes(), ElementsAre(Type::LeftEdge, Type::RightEdge));
    const auto& topLeft = module.CalculationCache().array[1];
    const auto& topRight = module.CalculationCache().array[2];
    EXPECT_THAT(topLeft.nextVertex, IsNear2(topRight.prevVertex));
    EXPECT_THAT(topLeft.innerIntersectVertex, IsNear2(topRight.innerIntersectVertex));
    EXPECT_THAT(topLeft.nextVertex, IsNear2({0.75f, 3.5f}));
}

TEST_F(EdgeAndCornerDrawing, ARunThatBeginsBetweenCornersKeepsTheSideOfItsFirstPoint) {
    Draw(Outline({{2, 2}, {4, 2}, {4, 0}, {0, 0}, {0, 2}}));
    EXPECT_EQ(module.CalculationCache().array[0].cornerEdgeType, Type::TopEdge);
    ASSERT_THAT(SegmentTypes(), ElementsAre(Type::TopEdge, Type::RightEdge, Type::BottomEdge, Type::LeftEdge));
    const auto& top = module.LineSegments().array[0];
    EXPECT_EQ(top.startIndex, 4);
    EXPECT_EQ(top.endIndex, 1);
    EXPECT_FLOAT_EQ(top.length, 4);
    // The rectangle's skin, with one more bend where the top strip passes the first point.
    const size_t points = builder.vertices.size();
    Draw(wide);
    EXPECT_EQ(builder.vertices.size() + 2, points);
}

TEST_F(EdgeAndCornerDrawing, ClassifiesSidesAndPicksSpritesByPlace) {
    EXPECT_EQ(Module::GetEdgeType({0, 1}), Type::TopEdge);
    EXPECT_EQ(Module::GetEdgeType({-1, 0}), Type::LeftEdge);
    EXPECT_EQ(Module::GetEdgeType({1, 0}), Type::RightEdge);
    EXPECT_EQ(Module::GetEdgeType({0, -1}), Type::BottomEdge);
    // A diagonal goes to the side clockwise of it.
    EXPECT_EQ(Module::GetEdgeType({-1, 1}), Type::TopEdge);
    EXPECT_EQ(Module::GetEdgeType({1, 1}), Type::RightEdge);
    EXPECT_EQ(Module::GetEdgeType({1, -1}), Type::BottomEdge);
    EXPECT_EQ(Module::GetEdgeType({-1, -1}), Type::LeftEdge);

    std::vector<Ref<Sprite>> three{test.MakeSprite(0), test.MakeSprite(1), test.MakeSprite(2)};
    EXPECT_EQ(Module::GetRandomFromArray(three, {0.35f, -0.72f}), three[1].Get());
    EXPECT_EQ(Module::GetRandomFromArray({}, {0, 0}), nullptr);
    EXPECT_NE(Module::GetRandomFromArray(three, {3e30f, 1}), nullptr);
}

}  // namespace
}  // namespace Varkel
