/*
 * Checks how a Bezier path derives its handles, how a walker moves along it, and how normals are
 * rolled and carried from point to point. Points are added bare and their handles are then
 * computed from the neighbours, so the tests that edit points update the handles again before
 * evaluating. The walker holds a segment index and a progress from 0 to 1 within that segment, and
 * reports the part of a move that did not fit on the path.
 */
#include "core/geometry/bezier_path_3d.h"
#include "support/near.h"

namespace Varkel {
namespace {

using Algorithm = BezierPath3D::NormalAlgorithmType;

BezierPath3D Through(std::vector<Vector3> positions, bool closed = false) {
    BezierPath3D path;
    path.closed = closed;
    for (Vector3 position : positions) path.Points().Add({position});
    // Handles depend on the neighbouring points and on closed, so this comes after both are
    // settled.
    path.UpdateControlsForAuto();
    return path;
}

auto StandsAt(int index, float progress) {
    return testing::Property(&BezierPath3D::SegmentEnumerator::Current,
                             testing::FieldsAre(index, testing::FloatNear(progress, 1e-4f)));
}

TEST(BezierPath3D, AutomaticControlsFollowTheBisector) {
    // Each handle is 0.3 times as long as the distance to the neighbour on its side. At the corner
    // both lie along (1, 0, 1), with length 3 towards the first point and 6 towards the last.
    const BezierPath3D path = Through({{0, 0, 0}, {10, 0, 0}, {10, 0, 20}});
    EXPECT_THAT(path.Points().First().leftControl, IsNear({-0.03, 0, 0}));
    EXPECT_THAT(path.Points().First().rightControl, IsNear({3, 0, 0}));
    EXPECT_THAT(path.Points().array[1].leftControl, IsNear({7.8787, 0, -2.1213}));
    EXPECT_THAT(path.Points().array[1].rightControl, IsNear({14.2426, 0, 4.2426}));
    // Coinciding points leave no direction to normalise, yet the curve must stay finite.
    EXPECT_TRUE(IsFinite(Through({kZero, kZero, kUp}).Evaluate(0, 0.5f)));
    EXPECT_THROW(path.Evaluate(5, 0), IndexOutOfRangeError);
}

TEST(BezierPath3D, WalkerCarriesAcrossSegmentsAndKeepsTheRest) {
    const BezierPath3D path = Through({{0, 0, 0}, {2, 0, 0}, {6, 0, 0}});  // Estimated lengths 3 and 6.
    auto walker = path.GetEnumerator(1);
    EXPECT_NEAR(walker.CalculateTotalLength(), 9, 1e-5);
    // The first move just places the walker at the start; its 5 is not spent. The 4.5 after it
    // uses up the 3 of segment 0 and 1.5 of the 6 in segment 1, hence 0.25.
    EXPECT_TRUE(walker.MoveForward(5));
    EXPECT_THAT(walker, StandsAt(0, 0));
    EXPECT_TRUE(walker.MoveForward(4.5f));
    EXPECT_THAT(walker, StandsAt(1, 0.25f));
    EXPECT_FALSE(walker.MoveForward(5));
    EXPECT_THAT(walker, StandsAt(1, 1));
    EXPECT_NEAR(walker.Leftover(), 0.5, 1e-5);
    EXPECT_TRUE(walker.MoveNext(-7.5f));
    EXPECT_THAT(walker, StandsAt(0, 0.5f));
    // Percent moves count segment progress, not length: 0.5 + 0.5 reaches segment 1, and going
    // back 1.25 from there falls 0.25 short.
    EXPECT_TRUE(walker.MoveForwardByPercent(0.5f));
    EXPECT_THAT(walker, StandsAt(1, 0));
    EXPECT_FALSE(walker.MoveBackwardByPercent(1.25f));
    EXPECT_THAT(walker, StandsAt(0, 0));
    EXPECT_EQ(walker.Leftover(), 0.25f);
    EXPECT_TRUE(walker.MoveBezierBySmallAmount(0.01f));
    EXPECT_THAT(walker.CurrentPoint(), IsNear({0.01, 0, 0}, 1e-4f));
}

TEST(BezierPath3D, AClosedWalkEndsAtTheFirstPoint) {
    const BezierPath3D path = Through({{1, 0, 0}, {4, 0, 0}, {0, 0, 4}}, true);
    auto walker = path.GetEnumerator(1);
    while (walker.MoveNext()) continue;
    EXPECT_THAT(walker, StandsAt(2, 1));
    EXPECT_THAT(walker.CurrentPoint(), IsNear({1, 0, 0}));
}

TEST(BezierPath3D, ASmallStepFromASharpCornerStaysSmall) {
    BezierPath3D path;
    // With both handles on its point, the curve has zero speed there, so a step divided by speed
    // would be unbounded.
    for (Vector3 position : {kZero, kRight}) path.Points().Add({position, position, position});
    auto walker = path.GetEnumerator(0);
    walker.MoveNext();
    EXPECT_TRUE(walker.MoveBezierBySmallAmount(0.01f));
    EXPECT_LT(walker.CurrentPoint().x, 0.02f);
}

TEST(BezierPath3D, NormalsRollTheShortWayAndSurviveCloning) {
    BezierPath3D path = Through({kZero, kRight});
    path.constantVector = {1, 0, 1};
    path.Points().First().normalOffset = 270;
    path.Points().Last().normalOffset = 80;
    // The roll goes from 270 to 440, the same angle as 80, with 355 in the middle; a plain average
    // would give 175.
    EXPECT_EQ(path.EvaluateNormalOffset(0, 0.5f), 355);
    EXPECT_THAT(path.EvaluateNormal(0, 0), IsNear(kUp));

    path.flipNormals = true;
    BezierPath3D clone = path.Clone();
    // Emptying the source shows that the clone holds points of its own.
    path.Points().Clear();
    EXPECT_THAT(clone.EvaluateNormal(0, 0), IsNear(kDown));
    clone.normalAlgorithm = Algorithm::None;
    EXPECT_EQ(clone.EvaluateNormal(0, 0), kZero);
}

TEST(BezierPath3D, IterativeNormalsFollowEdits) {
    BezierPath3D path = Through({kZero, kRight});
    path.normalAlgorithm = Algorithm::IterativeReflectionAlgorithm;
    // Evaluating before the edit matters: normals kept from this call must not survive the changes
    // below.
    EXPECT_THAT(path.EvaluateNormal(0, 1), IsNear(kBack));

    path.Points().Last().position = kForward;
    path.UpdateControlsForAuto();
    EXPECT_THAT(path.EvaluateNormal(0, 0.5f), IsNear(kRight));

    path.Points().Add({{5, 0, 1}});
    path.UpdateControlsForAuto();
    EXPECT_THAT(path.EvaluateNormal(1, 1), IsNear(kBack));
}

TEST(BezierPath3D, IterativeNormalsOfALoopMeetWithoutAJump) {
    BezierPath3D path = Through({{0, 0, 0}, {4, 3, 0}, {4, 0, 4}, {1, 5, 3}, {-2, 2, 2}});
    path.normalAlgorithm = Algorithm::IterativeReflectionAlgorithm;
    // Through computed handles for an open path, so they are computed again once the path is
    // closed.
    path.closed = true;
    path.UpdateControlsForAuto();
    Vector3 previous = path.EvaluateNormal(0, 0);
    auto walker = path.GetEnumerator(0);
    // A normal carried round a loop need not arrive as it set out. The difference has to be spread
    // along the way, so no hundredth of a segment may turn it by 6 degrees or more.
    while (walker.MoveForwardByPercent(0.01f)) {
        const Vector3 normal = walker.CurrentNormal();
        ASSERT_LT(Angle(std::exchange(previous, normal), normal), 6);
        ASSERT_NEAR(Dot(normal, walker.CurrentDirection()), 0, 0.05);
    }
    EXPECT_THAT(walker.CurrentNormal(), IsNear(path.EvaluateNormal(0, 0)));
}

}  // namespace
}  // namespace Varkel
