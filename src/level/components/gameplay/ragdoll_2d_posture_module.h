#pragma once

#include <vector>

#include "level/components/gameplay/ragdoll_2d.h"

namespace Varkel {

/// Muscles for a `Ragdoll2D`: turns every hinge toward the middle of its limits.
class Ragdoll2DPostureModule : public Behaviour {
    VARKEL_TYPE(Ragdoll2DPostureModule, Behaviour);

public:
    /// Works out the force that covers a distance in one physics step.
    class TargetPositionMotor {
    public:
        explicit TargetPositionMotor(float maxForce = 0) : maxForce(maxForce) {}

        float CalculateForce(float targetDistance, float velocity, float mass);
        void Reset(float target) { _intendedVelocity = target; }

        float maxForce;

    private:
        float _intendedVelocity = 0;
    };

    struct Joint {
        Ref<HingeJoint2D> joint;
        Ref<Rigidbody2D> body;
        TargetPositionMotor motor;
    };

    /// The most torque on one joint. A change counts from the next `InitializeJoints`.
    float maxMuscleForce = 0;

    /// The force, up to `maxForce` either way, that gives `mass` this much more velocity in one physics step.
    static float CalculateForce(float requiredVelocity, float maxForce, float mass);

    Ragdoll2D* Ragdoll() const { return _ragdoll.Get(); }
    void SetRagdoll(Ragdoll2D* ragdoll);

    /// Finds the hinges of the ragdoll's bones.
    void InitializeJoints();

private:
    void OnCreate() override { InitializeJoints(); }
    void OnPhysicsStep() override;

    Ref<Ragdoll2D> _ragdoll;
    std::vector<Joint> _joints;
};

}  // namespace Varkel
