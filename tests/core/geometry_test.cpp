/*
 * Checks the geometry helpers against small shapes whose results can be worked out by hand:
 * nearest points, areas, angles, rotations, frames, triangulation, curves and gradients.
 * Orientation matters in many of them, since it decides the sign of an area, whether a point
 * counts as inside and the order of triangle indices. The triangulator takes its outline either as
 * an argument or through its point list, and numbers the points it generates after those of the
 * outline.
 */
#include "core/geometry/axis.h"
#include "core/geometry/curve.h"
#include "core/geometry/geometry_utils.h"
#include "core/geometry/gradient_wrapper.h"
#include "core/geometry/math_extensions.h"
#include "core/geometry/physics_extensions.h"
#include "core/geometry/pose_extensions.h"
#include "core/geometry/triangulator.h"
#include "support/near.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using Outline = std::vector<Vector2>;

TEST(GeometryUtils, NearestPointNamesItsSegmentOrCorner) {
    const Outline corner = {{0, 0}, {10, 0}, {10, 10}};
    const struct {
        Vector2 point;
        bool closed;
        Vector2 nearest;
        // Two indices name the segment holding the nearest point; a second index of -1 means that
        // the point is the corner named by the first.
        int index1, index2;
    } cases[] = {
        {{5, 3}, false, {5, 0}, 0, 1},
        {{5, 3}, true, {4, 4}, 2, 0},
        {{-2, 1}, false, {0, 0}, 0, -1},
        {{12, -1}, false, {10, 0}, 1, -1},
    };
    // The point (5, 3) is 3 away from the open outline, but closing it adds the diagonal from (10,
    // 10) to (0, 0), which passes at (4, 4), about 1.41 away.
    for (const auto& c : cases) {
        int index1, index2;
        EXPECT_THAT(GeometryUtils::NearestPointToPolygon(corner, c.point, c.closed, index1, index2),
                    IsNear2(c.nearest));
        EXPECT_EQ(std::pair(index1, index2), std::pair(c.index1, c.index2));
    }
}

TEST(GeometryUtils, OrientationDecidesAreaSignAndContainment) {
    // The range is a start and a count, so 1 and 4 cover the 2 by 1 rectangle and skip the stray
    // first point. A start of 2 would need an element past the end.
    const Outline padded = {{9, 9}, {0, 0}, {0, 1}, {2, 1}, {2, 0}};
    EXPECT_EQ(GeometryUtils::CalculateArea(padded, 1, 4), 2);
    EXPECT_THAT(GeometryUtils::CalculateCenterOfMass(padded, 1, 4), IsNear2({1, 0.5}));
    EXPECT_THROW(GeometryUtils::CalculateArea(padded, 2, 4), IndexOutOfRangeError);
    // The quad is given clockwise, whereas the triangle test below accepts counterclockwise
    // corners and rejects clockwise ones even for a point in the middle. A point on an edge counts
    // as inside.
    EXPECT_TRUE(GeometryUtils::IsInsideQuad(padded[1], padded[2], padded[3], padded[4], {1.9, 0.1}));
    EXPECT_TRUE(GeometryUtils::IsInsideTriangle({0, 0}, {1, 0}, {0, 1}, {0.5, 0}));
    EXPECT_FALSE(GeometryUtils::IsInsideTriangle({0, 0}, {0, 1}, {1, 0}, {0.2, 0.2}));
    // The second line crosses at x = 1, a quarter of the way from 0 to 4. When the first line
    // starts at the crossing itself, the result is NaN instead of 0.
    EXPECT_EQ(GeometryUtils::LineIntersectionRate({0, 0}, {4, 0}, {1, -1}, {1, 1}), 0.25f);
    EXPECT_TRUE(std::isnan(GeometryUtils::LineIntersectionRate({1, 0}, {4, 0}, {1, -1}, {1, 1})));
}

TEST(MathExtensions, WrapsAnglesAndSmoothsAtAnyFrameRate) {
    using namespace MathExtensions;
    // Results lie above -180 and up to 180 inclusive, so 540 gives 180 and not -180.
    for (auto [angle, wrapped] : {std::pair{190.f, -170.f}, {180, 180}, {-190, 170}, {540, 180}}) {
        EXPECT_EQ(DeltaDegree(angle), wrapped);
    }
    EXPECT_NEAR(DeltaRadian(1.5f * kPi), -kPi / 2, 1e-5);
    // The amount 0.1 is meant for a sixtieth of a second. A thirtieth is two such steps, which
    // leave 0.9 * 0.9 = 0.81 of the distance and so cover 0.19.
    EXPECT_NEAR(CalculateLerpAmount(0.1f, 1.f / 30), 0.19, 1e-6);
    EXPECT_TRUE(ApproximatelyClose(1, 1.00005f));
    EXPECT_FALSE(ApproximatelyClose(kOne, {1, 1, 1.0002f}));
    // Layer numbers wrap at 32, so 35 tests bit 3, which is set.
    EXPECT_TRUE(LayerMaskContains(0b1010, 35));
    EXPECT_FALSE(LayerMaskContains(0b1010, 2));
}

TEST(PhysicsExtensions, RequiredAngularVelocityReachesNearTargetsAndRefusesFarOnes) {
    Quaternion rotation = Euler(20, 30, 0);
    // Multiplying from the left turns about the world's up axis: 5 degrees in 0.02 s is the 250
    // degrees per second expected below. The 90 degree turn is too far for one step and is
    // refused.
    const Quaternion target = AngleAxis(5, kUp) * rotation;
    Vector3 velocity;
    EXPECT_FALSE(PhysicsExtensions::TryCalculateRequiredAngularVelocity(rotation, Euler(20, 120, 0), 0.02f, velocity));
    ASSERT_TRUE(PhysicsExtensions::TryCalculateRequiredAngularVelocity(rotation, target, 0.02f, velocity));
    EXPECT_THAT(velocity, IsNear({0, 250 * kDeg2Rad, 0}, 0.01f));
    PhysicsExtensions::ApplyAngularVelocity(rotation, 0.02f, velocity);
    EXPECT_THAT(rotation, IsTurnedLike(target, 0.1f));
}

TEST(Frames, ConvertBetweenSpaces) {
    Axis axis;
    axis.Update({0, 0.6, 0.8});
    // The direction given to Update becomes the local z axis, so a vector without z comes out at
    // right angles to it: 0.8 * 0.6 - 0.6 * 0.8 = 0.
    EXPECT_THAT(axis.LocalToWorld({1, 1, 0}), IsNear({-1, 0.8, -0.6}));
    axis.Update(kUp);
    EXPECT_THAT(axis.WorldToLocal({1, 2, 3}), IsNear({1, -3, 2}));

    const Pose local = PoseExtensions::GetInverseTransformedBy({{3, 0, 0}}, {{1, 0, 0}, Euler(0, 90, 0)});
    // The offset is (2, 0, 0), and the parent, turned by 90 degrees, faces along x, so the point
    // lies 2 ahead of it.
    EXPECT_THAT(local.position, IsNear({0, 0, 2}));
    EXPECT_THAT(local.rotation, IsTurnedLike(Euler(0, -90, 0)));
}

TEST(Triangulator, ClipsEarsClockwiseFromEitherOrientation) {
    // The fourth outline has a reflex corner at index 2, so the diagonal has to run from there to
    // 0. Points on one line, or fewer than three, give no triangles.
    const std::pair<Outline, std::vector<int>> cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, {1, 0, 2}},
        {{{0, 0}, {0, 1}, {1, 0}}, {1, 2, 0}},
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 2, 1, 1, 0, 3}},
        {{{0, 0}, {4, 0}, {1, 1}, {0, 4}}, {0, 3, 2, 2, 1, 0}},
        {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {}},
        {{{0, 0}, {1, 1}}, {}},
    };
    // Reused for all cases, so nothing may be left over from one outline to the next.
    Triangulator triangulator;
    for (const auto& [outline, indices] : cases) EXPECT_EQ(triangulator.Triangulate(outline).ToArray(), indices);
}

TEST(Triangulator, CutsAtReflexCornersAndFansTheParts) {
    // The reflex corner is index 3. Its bisector meets the edge from 0 to 1 at (0, 1), a third of
    // the way along, which becomes point 6. Points 7 and 8 are the averages of the corners of the
    // two parts; for the first, x is (3 + 3 + 0 + 0 + 1) / 5 = 1.4.
    const Outline ell = {{0, 0}, {0, 3}, {1, 3}, {1, 2}, {3, 2}, {3, 0}};
    Triangulator triangulator;
    for (Vector2 point : ell) triangulator.Points().Add(point);
    EXPECT_THAT(triangulator.Triangulate(Triangulator::Mode::GenerateMidpoints).ToArray(),
                ElementsAre(7, 4, 5, 7, 5, 0, 7, 0, 6, 7, 6, 3, 7, 3, 4, 8, 6, 1, 8, 1, 2, 8, 2, 3, 8, 3, 6));
    EXPECT_THAT(triangulator.ExtraPoints().ToArray(),
                ElementsAre(IsNear2({0, 1}), IsNear2({1.4, 1}), IsNear2({0.5, 2.25})));
    EXPECT_THAT(triangulator.ExtraEdges().ToArray(), ElementsAre(FieldsAre(6, 0, 1, FloatNear(1.f / 3, 1e-5f))));

    // The first run used up the points, so the outline is entered again.
    for (Vector2 point : ell) triangulator.Points().Add(point);
    triangulator.Triangulate(Triangulator::Mode::GenerateConnectedMidpoints);
    // The middle of the cut, (0.5, 1.5), is now a point too and counts in both averages: x of the
    // larger part becomes 7.5 / 6 = 1.25.
    EXPECT_THAT(triangulator.ExtraPoints().ToArray(),
                ElementsAre(IsNear2({0, 1}), IsNear2({0.5, 1.5}), IsNear2({1.25, 1.0833}), IsNear2({0.5, 2.1})));
}

TEST(Triangulator, ACutThroughACornerIsMadeOnceOnTheEdgeEndingThere) {
    Triangulator triangulator;
    // Here the bisector from (1, 1) runs exactly into corner 0, where two edges meet. One cut is
    // expected, recorded at rate 1 on the edge from 5 to 0 and not again at the start of the next
    // edge.
    for (Vector2 point : Outline{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}) triangulator.Points().Add(point);
    triangulator.Triangulate(Triangulator::Mode::GenerateMidpoints);
    EXPECT_THAT(triangulator.ExtraEdges().ToArray(), ElementsAre(FieldsAre(6, 5, 0, 1)));
}

TEST(Curve, EvaluatesOnlyOnceBuilt) {
    EXPECT_FALSE(Curve().IsValid());
    EXPECT_TRUE(Curve::New().IsValid());
    // These keys describe a straight line of slope 2, hence 0.5 at 0.25. Constructing from keys
    // does not build the curve, so evaluating before EnsureInit throws.
    Curve curve({{0, 0, 0, 2}, {1, 2, 2, 0}});
    EXPECT_THROW(curve.Evaluate(0), NullReferenceError);
    curve.EnsureInit();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);

    const AnimationCurve other = AnimationCurve::Linear(1, 2, 3, 8);
    curve.UpdateKeys(other);
    EXPECT_EQ(curve.ToAnimationCurve(), other);
}

TEST(GradientWrapper, KeepsItsGradientUntilForced) {
    const ColorGradient gradient{{{kRed, 0}, {kBlue, 1}}, {{0.5f, 0.25f}}, GradientMode::Fixed};
    GradientWrapper wrapper;
    wrapper.UpdateValues(gradient);
    EXPECT_EQ(wrapper.ToGradient(), gradient);
    // Changing a field leaves the gradient already built as it is; only a forced EnsureInit builds
    // it again from the fields.
    wrapper.mode = GradientMode::Blend;
    EXPECT_EQ(wrapper.EnsureInit(false).mode, GradientMode::Fixed);
    EXPECT_EQ(wrapper.EnsureInit(true).mode, GradientMode::Blend);
}

}  // namespace
}  // namespace Varkel
