/*
 * Declares four kinds of joint component, each with a nested `Data` that holds the settings and
 * makes the joint. The shared base calls `CreateJoint` once the start has been put off to a
 * physics step, and the fields are read at that time. Changing a field afterwards doesn't alter a
 * joint that has been made; the motor inputs of the hinge and the slider do.
 */
#pragma once

#include "level/components/joints/joint_component_data.h"

namespace Varkel {

/// Lets a body turn about a point.
class HingeJointComponent : public ComponentKind<HingeJointComponent> {
    VARKEL_TYPE(HingeJointComponent, ComponentDefinition);

public:
    class Data : public JointComponentData {
        VARKEL_TYPE(Data, JointComponentData);

    public:
        bool collideConnected = false;
        // When false, `CreateJoint` leaves the motor's speed and torque unset.
        bool useMotor = false;
        float motorSpeed = 0;  ///< Degrees a second.
        float maxMotorTorque = 0;

        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    private:
        void CreateJoint() override;
    };
};

/// Lets a body slide along a line.
class SliderJointComponent : public ComponentKind<SliderJointComponent> {
    VARKEL_TYPE(SliderJointComponent, ComponentDefinition);

public:
    class Data : public JointComponentData {
        VARKEL_TYPE(Data, JointComponentData);

    public:
        bool collideConnected = false;
        bool useMotor = false;
        float motorSpeed = 0;
        // Fills the same motor value as the hinge's `maxMotorTorque`, so `kSetMotorForce` changes
        // it on either kind.
        float motorForce = 0;
        float angle = 0;  ///< Of the line, in degrees.
        float maxLimit = 0;
        float minLimit = 0;

        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        // Limits count only when they leave some room: -1 to 2 does, while the default 0 to 0, or
        // a minimum above the maximum, leaves the slider without limits.
        bool UseLimits() const { return maxLimit - minLimit > 0; }

    private:
        void CreateJoint() override;
    };
};

/// Pulls a body back to where it started.
class SpringJointComponent : public ComponentKind<SpringJointComponent> {
    VARKEL_TYPE(SpringJointComponent, ComponentDefinition);

public:
    class Data : public JointComponentData {
        VARKEL_TYPE(Data, JointComponentData);

    public:
        bool enableCollision = false;
        float dampingRatio = 0;
        float frequencyHertz = 5;
        // With the default, no finite force breaks the spring.
        float breakForce = kInfinity;

    private:
        void CreateJoint() override;
    };
};

/// Welds a body in place.
class FixedJointComponent : public ComponentKind<FixedJointComponent> {
    VARKEL_TYPE(FixedJointComponent, ComponentDefinition);

public:
    class Data : public JointComponentData {
        VARKEL_TYPE(Data, JointComponentData);

    public:
        bool enableCollision = false;

        void Start(const InitArgs& args) override;

    private:
        void CreateJoint() override;
    };
};

}  // namespace Varkel
