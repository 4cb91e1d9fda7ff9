#pragma once

#include "platform/math/vector.h"

namespace Varkel {

/// A frame of three directions. Nothing here normalises them.
struct Axis {
    Vector3 up = kZero;
    Vector3 right = kZero;
    Vector3 forward = kZero;

    Axis() = default;
    /// `right` is `Cross(forward, up)`, which in left-handed space points to the left.
    Axis(Vector3 forward, Vector3 up) : up(up), right(Cross(forward, up)), forward(forward) {}

    /// Faces `newForward` without rolling.
    void Update(Vector3 newForward);
    void Update(Vector3 newForward, Vector3 newRight);

    Vector3 WorldToLocal(Vector3 world) const { return {Dot(world, right), Dot(world, up), Dot(world, forward)}; }
    Vector3 LocalToWorld(Vector3 local) const { return right * local.x + up * local.y + forward * local.z; }
    /// An offset in the plane across `forward`.
    Vector3 Convert(Vector2 offset) const { return right * offset.x + up * offset.y; }
};

}  // namespace Varkel
