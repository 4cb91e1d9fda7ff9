#pragma once

#include "platform/physics2d/rigidbody_2d.h"

class b2Joint;
class b2World;

namespace Varkel {

/// Ties the body on its object to another, or to the world. It takes hold in the next physics step, so it can be set up
/// after it has been added; the pose of the bodies at that moment is its rest pose.
class Joint2D : public Component {
    VARKEL_TYPE(Joint2D, Component);

    /// Null for the world.
    Rigidbody2D* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Ref<Rigidbody2D> body) { Rebuild(_connectedBody, body); }
    Rigidbody2D* AttachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

    /// In the object's space.
    Vector2 Anchor() const { return _anchor; }
    void SetAnchor(Vector2 anchor) { Rebuild(_anchor, anchor); }
    /// In the connected body's space, or the world's. While automatic it is wherever the anchor is.
    Vector2 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor) { Rebuild(_connectedAnchor, anchor); }
    void SetAutoConfigureConnectedAnchor(bool automatic) { Rebuild(_autoConfigureConnectedAnchor, automatic); }

    /// Whether the two bodies collide.
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool collide) { Rebuild(_enableCollision, collide); }

    /// Above either, the object gets `OnJointBreak2D` and the joint is destroyed.
    float BreakForce() const { return _breakForce; }
    void SetBreakForce(float force) { _breakForce = force; }
    void SetBreakTorque(float torque) { _breakTorque = torque; }

    /// What the joint did to its body in the last step. A `timeStep` of 0 means the physics step.
    Vector2 GetReactionForce(float timeStep = 0) const;
    float GetReactionTorque(float timeStep = 0) const;

protected:
    /// The two bodies and the anchors in their frames: A is the connected body, B the joint's own.
    struct Ends;

    template <class T>
    void Rebuild(T& field, T value) {
        field = value;
        _isStale = true;
    }

    virtual b2Joint* Create(b2World& world, const Ends& ends) = 0;

    template <class T>
    T* Native() const {
        return static_cast<T*>(_joint);
    }

private:
    friend class World2D;

    void OnCreate() override { GetSceneObject().GetOrAddComponent<Rigidbody2D>(); }
    void OnEnable() override;
    void OnDisable() override;
    void Synchronize();
    void Release();
    void BreakIfOverloaded();

    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    float _breakForce = kInfinity;
    float _breakTorque = kInfinity;

    b2Joint* _joint = nullptr;
    bool _isStale = true;
};

struct JointMotor2D {
    VARKEL_RECORD(JointMotor2D);

    /// Of the joint's body against the connected one: degrees a second anticlockwise, or units a second along a slider.
    float motorSpeed = 0;
    /// A force, for a slider.
    float maxMotorTorque = 10000;
};

/// Degrees or units from the rest pose.
struct JointLimits2D {
    VARKEL_RECORD(JointLimits2D);

    float min = 0;
    float max = 0;
};

/// A joint with one free motion that can be driven and limited. These settings may change while it runs.
class MotorJoint2D : public Joint2D {
    VARKEL_TYPE(MotorJoint2D, Joint2D);

    bool UseMotor() const { return _useMotor; }
    void SetUseMotor(bool use) { Change(_useMotor, use); }
    const JointMotor2D& Motor() const { return _motor; }
    void SetMotor(JointMotor2D motor) { Change(_motor, motor); }
    bool UseLimits() const { return _useLimits; }
    void SetUseLimits(bool use) { Change(_useLimits, use); }
    const JointLimits2D& Limits() const { return _limits; }
    void SetLimits(JointLimits2D limits) { Change(_limits, limits); }

protected:
    /// `unit` is Box2D's measure of one of ours.
    template <class T>
    void Drive(float unit, void (T::*setMaximum)(float));

private:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        OnFieldsChanged();
    }

    bool _useMotor = false;
    JointMotor2D _motor;
    bool _useLimits = false;
    JointLimits2D _limits;
};

class HingeJoint2D : public MotorJoint2D {
    VARKEL_TYPE(HingeJoint2D, MotorJoint2D);

    /// Degrees anticlockwise from the rest pose, and degrees a second.
    float JointAngle() const;
    float JointSpeed() const;

    void OnFieldsChanged() override;

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;
};

class SliderJoint2D : public MotorJoint2D {
    VARKEL_TYPE(SliderJoint2D, MotorJoint2D);

    /// The direction of travel in the joint's own space, in degrees from +x. While automatic, the line between the
    /// anchors.
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { Rebuild(_angle, degrees); }
    void SetAutoConfigureAngle(bool automatic) { Rebuild(_autoConfigureAngle, automatic); }
    float JointTranslation() const;

    void OnFieldsChanged() override;

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;

    float _angle = 0;
    bool _autoConfigureAngle = true;
};

class SpringJoint2D : public Joint2D {
    VARKEL_TYPE(SpringJoint2D, Joint2D);

    /// In hertz; 0 makes a rigid rod.
    float Frequency() const { return _frequency; }
    void SetFrequency(float frequency) { Rebuild(_frequency, frequency); }
    float DampingRatio() const { return _dampingRatio; }
    void SetDampingRatio(float ratio) { Rebuild(_dampingRatio, ratio); }
    /// The rest length; without one, the distance between the anchors when the joint takes hold.
    void SetDistance(std::optional<float> distance) { Rebuild(_distance, distance); }

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;

    float _frequency = 1;
    float _dampingRatio = 0;
    std::optional<float> _distance;
};

class FixedJoint2D : public Joint2D {
    VARKEL_TYPE(FixedJoint2D, Joint2D);

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;
};

}  // namespace Varkel
