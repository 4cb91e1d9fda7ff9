#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"

namespace Varkel {

namespace Bullet {
class SixAxisConstraint;
}

class PhysicsWorld;
class Rigidbody;

/// Ties the body on its object to another, or to the world. The way the two stand when the joint first acts, or when
/// its connected body, anchor or axis was last changed, is its rest pose. It does nothing while either is inactive.
class Joint : public Component {
    VARKEL_TYPE(Joint, Component);

public:
    Joint();
    ~Joint() override;

    /// Beyond either, the joint destroys itself after calling `OnJointBreak` on its object.
    float breakForce = kInfinity;
    float breakTorque = kInfinity;

    /// The body on the joint's own object.
    Rigidbody* Body() const;

    /// Null for the world.
    Rigidbody* ConnectedBody() const;
    void SetConnectedBody(Rigidbody* body);

    /// The pivot, in the object's space.
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor) { Reconfigure(_anchor, anchor); }

    /// The joint's x axis, in the object's space.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis) { Reconfigure(_axis, axis); }

    /// The pivot in the space of the connected body's object, or of the world.
    Vector3 ConnectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor) { _connectedAnchor = anchor; }

    /// Whether the connected anchor is put wherever the anchor is in the rest pose.
    bool AutoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool automatic) { Reconfigure(_autoConfigureConnectedAnchor, automatic); }

    /// Whether the two bodies collide with each other.
    bool EnableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool enable);

    /// What the joint put on its body at the end of the last step.
    Vector3 CurrentForce() const;
    Vector3 CurrentTorque() const;

    /// How far apart the two anchors are.
    float Gap();

    /// Takes the bodies as they stand for the rest pose, unless the joint already has one.
    void EnsureRestPose();

protected:
    /// Sets the ranges and the spring, before each step.
    virtual void Configure(Bullet::SixAxisConstraint& constraint) const = 0;
    /// Whether the joint restricts anything at all.
    virtual bool Holds() const { return true; }

    /// The body's rotation within the connected body, as a turn of the joint's frame away from its rest pose.
    Quaternion ToJointSpace(Quaternion rotationInConnectedBody) const;
    void Wake();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    template <class T>
    void Reconfigure(T& field, const T& value) {
        if (field == value) return;
        field = value;
        _hasRestPose = false;
        RemoveConstraint();
    }

    /// That of the body's transform, or none for the world.
    static Vector3 ScaleOf(const Rigidbody* body);
    void Push();
    void AddConstraint(Rigidbody& body, Rigidbody* connected);
    void RemoveConstraint();
    void WakeBodies();
    bool IsOverloaded() const;
    /// From `body`'s anchor to the other's, if they ought to coincide and the other body is dynamic; else zero.
    Vector3 StretchFrom(const Rigidbody& body) const;

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor = kZero;
    Vector3 _axis = kRight;
    Vector3 _connectedAnchor = kZero;
    bool _autoConfigureConnectedAnchor = true;
    bool _enableCollision = false;
    // Stored, so that the clone of a bent figure still knows how it stands straight.
    bool _hasRestPose = false;
    Quaternion _restRotation = kIdentity;

    PhysicsWorld* _world = nullptr;  ///< While enabled.
    std::unique_ptr<Bullet::SixAxisConstraint> _constraint;
    std::array<Rigidbody*, 2> _held{};  ///< The own and the connected body, while there is a constraint.
    Quaternion _axisRotation = kIdentity;
    Quaternion _baseRotation = kIdentity;  ///< The joint's frame at rest within the connected body.
};

}  // namespace Varkel
