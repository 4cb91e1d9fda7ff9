/*
 * Checks the mathematics layer by known results and by properties that must hold: scalars and
 * angles, vectors, rotations, matrices and bounds, colours, curves and random numbers. Many cases
 * sit at edges where a plain formula would divide by zero, overflow or pick the long way round.
 * Random input comes from fixed seeds, so a failure can be repeated.
 */
#include "platform/math/math.h"

#include <climits>
#include <set>

#include "platform/math/animation_curve.h"
#include "platform/math/color_gradient.h"
#include "platform/math/random_generator.h"
#include "support/near.h"

namespace Varkel {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndDefinesEveryConversion) {
    EXPECT_EQ(RoundToInt(0.5), 0);
    EXPECT_EQ(RoundToInt(1.5), 2);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(ToInt(-1.9), -1);
    // In C++ a plain cast of a float that does not fit an int is undefined; here NaN, both
    // infinities and 3e9 all give INT_MIN.
    for (const float unfit : {kNaN, kInfinity, -kInfinity, 3e9f}) EXPECT_EQ(FloorToInt(unfit), INT_MIN);
}

TEST(Scalar, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // From 10 to 350 the short way is -20, and a quarter of it leads to 5.
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.25f), 5);
    // The result is not wrapped into 0 to 360: 10 - 15 stays -5 instead of 355.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 15), -5);
    EXPECT_FLOAT_EQ(PingPong(-2.5f, 2), 1.5f);
}

TEST(Scalar, SmoothDampArrivesWithoutOvershootOrSpeeding) {
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < 300; ++i) {
        const float next = SmoothDamp(value, 10, velocity, 0.2f, 4, 0.02f);
        ASSERT_LE(next, 10);
        // The speed limit of 4 allows 0.08 for each step of 0.02 s; 4.01 leaves room for rounding.
        ASSERT_LE(next - value, 4.01f * 0.02f);
        value = next;
    }
    EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Vector, TurnsAndBlendsAlongTheArc) {
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    // Direction and length blend apart: halfway between lengths 1 and 3 is length 2 at 45 degrees,
    // so 1.41421 along both axes.
    EXPECT_THAT(Slerp(kRight, kUp * 3.f, 0.5f), IsNear({1.41421f, 1.41421f, 0}));
    EXPECT_NEAR(Angle(Slerp(kRight, kLeft, 0.25f), kRight), 45, 1e-3);
    // The angle limit of kPi is ample for the quarter turn, but the length may grow by just 0.5,
    // from 1 to 1.5.
    EXPECT_THAT(RotateTowards(kRight, kUp * 2.f, kPi, 0.5f), IsNear({0, 1.5f, 0}));
}

TEST(Quaternion, EulerTurnsAboutZThenXThenYInALeftHandedSpace) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown));
    // Tells the order of the turns: about Z right becomes up, about X up becomes forward, about Y
    // forward becomes right again.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_THAT(EulerAngles(Euler(-30, -100, 20)), IsNear({330, 260, 20}));
    // With X at 90, Y and Z turn about the same line and only their difference counts. It goes to
    // Y, 50 - 20 = 30, and Z is set to 0.
    EXPECT_THAT(EulerAngles(Euler(90, 50, 20)), IsNear({90, 30, 0}));
    EXPECT_THAT(EulerAngles(Euler(0, 360, 0)), IsNear(kZero));
}

TEST(Quaternion, ConversionsRoundTrip) {
    RandomGenerator random(1);
    for (int i = 0; i < 200; ++i) {
        const Quaternion q = random.Rotation();
        const auto [angle, axis] = ToAngleAxis(q);
        // Compares rotations, not components, since q and -q turn alike.
        ASSERT_THAT(AngleAxis(angle, axis), IsTurnedLike(q));
        ASSERT_THAT(Euler(EulerAngles(q)), IsTurnedLike(q));
        ASSERT_THAT(LookRotation(q * kForward, q * kUp), IsTurnedLike(q));
        ASSERT_THAT(FromToRotation(kUp, axis) * kUp, IsNear(axis));
    }
}

TEST(Quaternion, DegenerateInputGivesNoNaN) {
    const Quaternion zero(0, 0, 0, 0);
    EXPECT_EQ(Normalize(Vector3(1e-5f, 0, 0)), kZero);
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    EXPECT_EQ(FromToRotation(kUp, kZero), kIdentity);
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    // Opposite directions have no single axis between them, so the test asks where the vector ends
    // up, not which turn was chosen.
    EXPECT_THAT(FromToRotation(kUp, kDown) * kUp, IsNear(kDown));
    EXPECT_EQ(Inverse(zero) * kOne, kOne);
    EXPECT_EQ(EulerAngles(zero), kZero);
    EXPECT_THAT(Slerp(zero, Euler(0, 90, 0), 0.5f), IsTurnedLike(Euler(0, 90, 0)));
}

TEST(Geometry, MatricesPosesAndBoundsAgree) {
    const Pose pose{{1, 2, 3}, Euler(0, 90, 0)};
    const Matrix4 matrix = Trs(pose.position, pose.rotation, {1, 1, 2});
    // Scale comes first, then rotation, then position: forward grows to (0, 0, 2), turns to (2, 0,
    // 0) and moves to (3, 2, 3).
    EXPECT_THAT(MultiplyPoint(matrix, kForward), IsNear({3, 2, 3}));
    EXPECT_THAT(MultiplyPoint(Inverse(matrix), {3, 2, 3}), IsNear(kForward));
    // A pose has no scale, so the way back leaves the 2 that the inverse matrix turns into 1.
    EXPECT_THAT((Inverse(pose) * Pose{{3, 2, 3}}).position, IsNear({0, 0, 2}));
    EXPECT_THAT((Bounds{kZero, kOne}.Transformed(matrix).extents), IsNear({2, 1, 1}));
}

TEST(Geometry, RaysHitOnlyWhatLiesAhead) {
    const Plane floor = Plane::FromNormalAndPoint(kUp * 2.f, kUp);
    // The normal was given with length 2; the distance from height 4 to the floor at 1 comes out
    // as 3 because it is normalized.
    EXPECT_EQ(floor.Raycast({{0, 4, 0}, kDown}), 3);
    EXPECT_FALSE(floor.Raycast({{0, 4, 0}, kUp}));
    EXPECT_FALSE(floor.IntersectLine({{0, 4, 0}, kRight}));
    const Bounds box{{5, 0, 0}, kOne};
    // Extents are half sizes, so the box begins at x = 4.
    EXPECT_EQ(box.Raycast({kZero, kRight}), 4);
    EXPECT_FALSE(box.Raycast({kZero, kLeft}));
    EXPECT_FALSE(box.Raycast({{0, 2, 0}, kRight}));
}

TEST(Color, ConvertsBetweenNotations) {
    EXPECT_EQ(Color::FromHex("#f80")->ToHex(), "#FF8800");
    EXPECT_EQ(Color::FromHex("10203040")->ToHex(), "#10203040");
    // The last text has the six characters of a colour, but a minus sign is no hexadecimal digit.
    for (const char* bad : {"", "#12345", "#12345g", "-1-1-1"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
    EXPECT_EQ(Color::FromHsv(0.5f, 0.5f, 1), (Color{0.5f, 1, 1}));
    // This hue is 330 degrees, or 11/12 of the circle.
    EXPECT_THAT((Color{1, 0, 0.5f}.ToHsv()), IsNear({11 / 12.f, 1, 1}));
    EXPECT_NEAR(kGray.ToLinear().x, 0.214, 1e-3);
}

TEST(AnimationCurve, FollowsTangentsAndWraps) {
    // The numbers of a key are time, value, tangent in and tangent out. Slopes 2 and -2 lift the
    // curve to 1 at time 2, although both ends are 0, and the infinite tangent holds 0 until the
    // key at 5.
    AnimationCurve curve{{{1, 0, 0, 2}, {3, 0, -2, kInfinity}, {5, 7}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(4.9f), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(6), 7);
    curve.postWrap = WrapMode::Loop;
    // The keys span 1 to 5, so with a loop of length 4 time 6 is the same as time 2.
    EXPECT_FLOAT_EQ(curve.Evaluate(6), 1);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 2, 4, 10).Evaluate(1), 4);

    AnimationCurve ramp{{{0, 0}, {0.1f, 1}, {1, 1.1f}, {2, 0}}};
    ramp.SmoothTangents();
    // Smoothing may not carry the curve above its highest key at 1.1, even after the steep rise.
    for (float t = 0; t < 2; t += 0.05f) EXPECT_LE(ramp.Evaluate(t), 1.1001f);
}

TEST(ColorGradient, KeysColourAndAlphaApart) {
    ColorGradient gradient{{{kRed, 0}, {kBlue, 1}}, {{1, 0}, {0, 0.5f}}};
    // The two lists have times of their own: at 0.25 the colour is a quarter of the way to blue,
    // but the alpha already halfway to 0.
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.75f, 0, 0.25f, 0.5f}));
    gradient.mode = GradientMode::Fixed;
    // Fixed mode takes the key ahead of the time, not the one behind it.
    EXPECT_EQ(gradient.Evaluate(0.25f), kBlue.WithAlpha(0));
}

TEST(RandomGenerator, ResumesFromASavedStateAndKeepsToItsRanges) {
    RandomGenerator random(7);
    RandomGenerator twin(8);
    EXPECT_NE(random.NextBits(), twin.NextBits());
    twin.SetState(random.GetState());
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        // The upper end is excluded, so 2 must not turn up; an empty range, as below, gives its
        // lower end.
        const int number = random.Range(-1, 2);
        ASSERT_EQ(twin.Range(-1, 2), number);
        seen.insert(number);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace Varkel
