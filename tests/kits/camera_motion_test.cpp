/*
 * Pins the numbers of the camera easing helpers, which derive their speed from the distance left,
 * and of the frame size sum.
 */
#include "visuals/camera/camera_motion.h"

#include "support/near.h"

namespace Varkel {
namespace {

TEST(CameraMotion, SlowsWithTheRootOfTheDistanceAndNeverOvershoots) {
    // The speed is sqrt(2 * distance * amount): 1 and 8 give 4, and times 0.02 that is 0.08. From
    // 0.004 away the step would be 0.005, so it stops at the target. A zero amount stays put and a
    // negative one jumps there.
    const struct {
        float target, amount, expected;
    } cases[] = {{1, 8, 0.08f}, {-1, 8, -0.08f}, {0.01f, 8, 0.008f}, {0.004f, 8, 0.004f},
                 {0, 8, 0},     {1, 0, 0},       {5, -1, 5}};
    for (const auto& [target, amount, expected] : cases) {
        EXPECT_FLOAT_EQ(CameraMotion::CameraApproach(target, 0, amount, 99, 0.02f), expected) << target;
    }
    EXPECT_THAT(CameraMotion::CameraApproach(kOne, kZero, {8, 0, -1}, kZero, 0.02f), IsNear({0.08, 0, 1}));
}

TEST(CameraMotion, TurnsTheShortWay) {
    // 20 degrees to go at 250 degrees a second squared is 100 degrees a second.
    EXPECT_THAT(CameraMotion::ApproachRotation(Euler(0, 10, 0), Euler(0, 350, 0), 250, kIdentity, 0.02f),
                IsTurnedLike(Euler(0, 352, 0)));
    // The forward vector goes from (0, 0, 1) to (0.5, 0, 0.5).
    EXPECT_THAT(CameraMotion::ApproachRotationOld(Euler(0, 90, 0), kIdentity, 0.5f, kIdentity, 0.5f),
                IsTurnedLike(Euler(0, 45, 0)));
}

TEST(CameraMotion, FrameSizeIsWidthThenHeight) {
    // Half of 90 degrees has a tangent of 1, so at distance 3 the height is 6, and the width is
    // half of that.
    EXPECT_THAT(CameraMotion::CalculateFrameSize(90, 0.5f, 3), IsNear2({3, 6}));
}

}  // namespace
}  // namespace Varkel
