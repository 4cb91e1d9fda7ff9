#pragma once

#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/physics.h"

namespace Varkel {

/// A capsule that is moved by hand and slides along whatever is in its way. Nothing pushes it, gravity included.
class CharacterController : public CapsuleCollider {
    VARKEL_TYPE(CharacterController, CapsuleCollider);

public:
    /// Degrees; anything steeper is a wall rather than ground.
    float slopeLimit = 45;

    /// Moves the object at once, as far as it can go.
    void Move(Vector3 motion);

    /// What the last `Move` achieved, in units a second.
    Vector3 Velocity() const { return _velocity; }
    /// Whether the last `Move` ended on ground.
    bool IsGrounded() const { return _isGrounded; }

private:
    bool IsMobile() const override { return true; }

    Vector3 _velocity = kZero;
    bool _isGrounded = false;
};

/// Something that a controller ran into during a `Move`.
struct ControllerHit : RaycastHit {
    CharacterController* controller = nullptr;
    Vector3 moveDirection = kZero;
    float moveLength = 0;
};

}  // namespace Varkel
