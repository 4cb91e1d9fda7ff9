/*
 * Pulls the hinged bones of a ragdoll toward the middle of their joint limits. `SetRagdoll`
 * collects the hinges with their bodies, and each physics step measures the remaining turn and has
 * a motor convert it into a limited torque.
 */
#include "level/components/gameplay/ragdoll_2d_posture_module.h"

#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Ragdoll2DPostureModule, _ragdoll, maxMuscleForce);

float Ragdoll2DPostureModule::TargetPositionMotor::CalculateForce(float targetDistance, float velocity, float mass) {
    const float step = Time::PhysicsDelta();
    // The velocity that closes the distance within one step, less the present one. From rest, with
    // a step of 0.02, a distance of 0.1 and a velocity of 2, that is 0 + 5 - 2 = 3.
    const float force =
        Ragdoll2DPostureModule::CalculateForce(_intendedVelocity + targetDistance / step - velocity, maxForce, mass);
    _intendedVelocity = step * force + velocity;
    return force;
}

float Ragdoll2DPostureModule::CalculateForce(float requiredVelocity, float maxForce, float mass) {
    return Clamp(requiredVelocity * mass / Time::PhysicsDelta(), -maxForce, maxForce);
}

void Ragdoll2DPostureModule::SetRagdoll(Ragdoll2D* ragdoll) {
    // Setting the same ragdoll again does not collect its joints anew.
    if (_ragdoll == ragdoll) return;
    _ragdoll = ragdoll;
    InitializeJoints();
}

void Ragdoll2DPostureModule::InitializeJoints() {
    _joints.clear();
    if (!_ragdoll) return;
    for (const Ragdoll2D::Bone& bone : _ragdoll->bones) {
        if (auto* hinge = bone.body->GetComponent<HingeJoint2D>())
            _joints.push_back({hinge, bone.body, TargetPositionMotor(maxMuscleForce)});
    }
}

void Ragdoll2DPostureModule::OnPhysicsStep() {
    // By value: each step starts from a motor at rest, which is what keeps it from winding up.
    for (auto [joint, body, motor] : _joints) {
        if (!joint || !body) continue;
        const Rigidbody2D* holder = joint->ConnectedBody();
        const float middle = (joint->Limits().min + joint->Limits().max) / 2;
        // With the holder at 30 degrees, limits of -10 and 50 and the body at 40, the turn is 30 +
        // 20 - 40 = 10. Without a holder the limits are measured from the world's zero angle.
        const float turn = (holder ? holder->Rotation() : 0) + middle - body->Rotation();
        body->AddTorque(motor.CalculateForce(turn * kDeg2Rad, body->AngularVelocity() * kDeg2Rad, body->Inertia()));
    }
}

}  // namespace Varkel
