/*
 * Checks Polygon's winding test, corner listing and point-in-polygon test on small outlines with
 * known answers. Each case builds its own shapes through the fixture's helpers, so no state is
 * shared between tests. Points level with a corner get the most attention, because two edges meet
 * there and a crossing is easily counted twice or missed.
 */
#include "visuals/polygons/polygon.h"

#include "support/test_engine.h"
#include "visuals/polygon_fixture.h"

namespace Varkel {
namespace {

TEST(Polygon, TellsItsWinding) {
    EXPECT_TRUE(Polygon::IsClockWise(Rectangle({0, 0}, {2, 1})));
    EXPECT_FALSE(Polygon::IsClockWise(Outline({{0, 0}, {1, 0}, {0, 1}})));
    // Two corners, or three in a line, enclose no area, and zero area counts as clockwise.
    EXPECT_TRUE(Polygon::IsClockWise(Outline({{0, 0}, {1, 0}})));
    EXPECT_TRUE(Polygon::IsClockWise(Outline({{0, 0}, {1, 1}, {2, 2}})));
}

TEST(Polygon, ListsItsPositions) {
    const Polygon triangle = Outline({{0, 0}, {0, 1}, {1, 0}});
    EXPECT_THAT(triangle.ToVector2Array(true),
                testing::ElementsAre(Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(0, 0)));
    EXPECT_EQ(triangle.ToVector2Array(false), Corner::CornerToVector2Array(triangle.corners));
    std::vector<Vector2> list{{5, 5}};
    // An empty outline has no first corner to repeat, so closing it adds nothing and the list
    // keeps its one entry.
    Outline({}).AddPositions2List(list, true);
    EXPECT_EQ(list.size(), 1u);
}

TEST(Polygon, ContainsPointsLevelWithItsCorners) {
    const Polygon diamond = Outline({{0, 1}, {1, 0}, {0, -1}, {-1, 0}});
    const Polygon square = Rectangle({0, 0}, {2, 2});
    struct Case {
        Polygon polygon;
        Vector2 point;
        bool inside;
    };
    // The diamond holds the points where |x| + |y| is below 1, so (0, 0.9) is inside and (0.6,
    // 0.6), at 1.2, is outside.
    const Case cases[] = {
        {diamond, {0, 0}, true},                                       // level with the two side corners
        {diamond, {0.5f, 0}, true},     {diamond, {-1.5f, 0}, false},  // level with a corner, outside
        {diamond, {2, 0}, false},       {diamond, {0, 0.9f}, true},
        {diamond, {0.6f, 0.6f}, false}, {Reversed(diamond), {0, 0}, true},  // either winding
        {square, {1, 1}, true},         {square, {3, 1}, false},
        {square, {1, 3}, false},        {Outline({{0, 0}, {1, 1}}), {0.5f, 0.4f}, false},  // no area
        {Outline({}), {0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Polygon::Contains(c.polygon, c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

}  // namespace
}  // namespace Varkel
