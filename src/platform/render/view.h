#pragma once

#include <array>

#include "platform/math/math.h"

namespace Varkel {

class Camera;

/// What a camera sees in one frame. Its matrices start at the camera, so that precision does not depend on where in
/// the world it stands.
struct View {
    /// Null for the screen's overlay, whose coordinates are pixels from the bottom left.
    const Camera* camera = nullptr;
    Vector3 position = kZero;
    Vector3 right = kRight;
    Vector3 up = kUp;
    Vector3 forward = kForward;
    /// From world axes with the origin at `position` to clip space.
    Matrix4 viewProjection{1};
    /// In pixels.
    Vector2 size{1};
    int cullingMask = -1;

    /// `localToWorld` with the origin moved to the camera.
    Matrix4 Relative(Matrix4 localToWorld) const {
        localToWorld[3] -= Vector4(position, 0);
        return localToWorld;
    }
    Matrix4 ToClip(const Matrix4& localToWorld) const { return viewProjection * Relative(localToWorld); }
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }
};

/// The space that a view covers.
class Frustum {
public:
    explicit Frustum(const View& view);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    Vector3 _origin;
    std::array<Vector4, 6> _planes;
};

}  // namespace Varkel
