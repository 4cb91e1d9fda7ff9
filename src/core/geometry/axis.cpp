/*
 * Derives the missing directions of a frame from its forward, or from forward and right.
 */
#include "core/geometry/axis.h"

namespace Varkel {

void Axis::Update(Vector3 newForward) {
    forward = newForward;
    const float run = Length(ToXZ(forward));
    // Straight up or down leaves no heading to divide by.
    if (run == 0) {
        up = kBack;
        right = kRight;
        return;
    }
    // Tilts the heading: forward (0, -0.6, 0.8) has a run of 0.8 and gives up (0, 0.8, 0.6).
    up = FromXZ(ToXZ(forward) / run * -forward.y, run);
    right = Cross(forward, up);
}

void Axis::Update(Vector3 newForward, Vector3 newRight) {
    forward = newForward;
    right = newRight;
    up = Cross(right, forward);
}

}  // namespace Varkel
