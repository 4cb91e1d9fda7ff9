/*
 * Turns target positions and rotations into forces, velocities or direct moves of a rigid body,
 * depending on the overload and on whether the body is kinematic. Separately, each physics step
 * casts a ray down to refresh the ground state.
 */
#include "kits/runner/character_body.h"

#include "core/geometry/physics_extensions.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CharacterBody, maxSlope, groundLayers, groundCheckDistance);

Rigidbody& CharacterBody::GetRigidbody() const {
    return *_rigidbody;
}

void CharacterBody::OnCreate() {
    _rigidbody = GetComponent<Rigidbody>();
}

void CharacterBody::OnPhysicsStep() {
    // The ray grows by the distance the body will fall in this step, so fast falls still find
    // ground in time. Falling at 10 with a step of 0.02 adds 0.2; rising adds nothing.
    const float fall = std::max(-_rigidbody->Velocity().y, 0.f) * Time::PhysicsDelta();
    const auto hit = Physics::Raycast({_rigidbody->Position(), kDown}, groundCheckDistance + fall, groundLayers,
                                      QueryTriggers::Ignore);
    _onGround = hit.has_value();
    if (hit) {
        _groundNormal = hit->normal;
        _groundPoint = ToVector2(hit->point);
    }
    if (_rigidbody->IsSleeping()) SetEnabled(false);
}

void CharacterBody::MoveTo(Vector3 position, float maxForce, Vector3 up) {
    const float dt = Time::PhysicsDelta();
    // The acceleration that brings the velocity to exactly what covers the gap in one step. From
    // rest, 1 unit away with a step of 0.02, that is 2500 before the clamp.
    const Vector3 acceleration = ((position - _rigidbody->Position()) / dt - _rigidbody->Velocity()) / dt;
    // Taking out the part along `up`, which must have length 1, leaves falling and jumping to
    // other forces.
    _rigidbody->AddForce(ClampLength(acceleration - up * Dot(up, acceleration), maxForce));
}

void CharacterBody::MoveTo(Vector3 position) {
    if (_rigidbody->IsKinematic()) return _rigidbody->MovePosition(position);
    _rigidbody->SetVelocity((position - _rigidbody->Position()) / Time::PhysicsDelta());
}

void CharacterBody::MoveTo(const Pose& worldPose) {
    MoveTo(worldPose.position);
    if (_rigidbody->IsKinematic()) return _rigidbody->MoveRotation(worldPose.rotation);
    RotateTo(worldPose.rotation);
}

void CharacterBody::RotateTo(Quaternion target) {
    Vector3 spin = kZero;
    const bool turns = PhysicsExtensions::TryCalculateRequiredAngularVelocity(_rigidbody->Rotation(), target,
                                                                              Time::PhysicsDelta(), spin);
    // When no spin can be worked out the rotation is set outright, and the spin is zeroed so the
    // body does not turn past it.
    if (!turns) _rigidbody->SetRotation(target);
    _rigidbody->SetAngularVelocity(turns ? spin : kZero);
}

}  // namespace Varkel
