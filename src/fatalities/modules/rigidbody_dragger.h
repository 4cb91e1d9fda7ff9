#pragma once

#include "platform/base/object.h"
#include "platform/math/geometry.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

/// Moves a kinematic body toward a target at a capped speed. Its owner calls it in each physics step.
class RigidbodyDragger {
    VARKEL_RECORD(RigidbodyDragger);

    /// Units and degrees a second.
    float maxMoveSpeed = 0;
    float maxAngularSpeed = 0;

    void StartDrag(Rigidbody& body);
    void StopDrag();

    /// Both do nothing without a body.
    void FixedUpdate(const Pose& target, float deltaTime) const;
    void FixedUpdate(Vector3 target, float deltaTime) const;

private:
    Ref<Rigidbody> _rb;
};

}  // namespace Varkel::Kolvark
