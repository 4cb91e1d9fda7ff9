/*
 * Steps the held body toward a target; starting and stopping a drag only sets or clears the
 * reference.
 */
#include "fatalities/modules/rigidbody_dragger.h"

#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(RigidbodyDragger, maxMoveSpeed, maxAngularSpeed);

void RigidbodyDragger::StartDrag(Rigidbody& body) {
    _rb = body;
}

void RigidbodyDragger::StopDrag() {
    _rb = nullptr;
}

void RigidbodyDragger::FixedUpdate(const Pose& target, float deltaTime) const {
    FixedUpdate(target.position, deltaTime);
    if (_rb) _rb->MoveRotation(RotateTowards(_rb->Rotation(), target.rotation, maxAngularSpeed * deltaTime));
}

void RigidbodyDragger::FixedUpdate(Vector3 target, float deltaTime) const {
    // At a `maxMoveSpeed` of 5 and a step of 0.02 the body moves 0.1 at most, without passing the
    // target.
    if (_rb) _rb->MovePosition(MoveTowards(_rb->Position(), target, maxMoveSpeed * deltaTime));
}

}  // namespace Varkel::Kolvark
