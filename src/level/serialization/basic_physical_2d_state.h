#pragma once

#include "platform/physics2d/rigidbody_2d.h"

namespace Varkel {

/// What it takes to put a 2D body back as it was.
struct BasicPhysical2DState {
    explicit BasicPhysical2DState(const Rigidbody2D& body);

    void ApplyState(Rigidbody2D& body) const;

    Vector2 velocity;
    Vector2 position;  ///< Local, as is the rotation.
    float angularVelocity;
    Quaternion rotation;
    RigidbodyType2D type;
};

}  // namespace Varkel
