#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

class Joint2D;
class Rigidbody2D;

/// Base of the kinds that join two linked 2D bodies, or one and the world, at the component's position.
/// The joint is made in the first physics step, when the bodies exist.
class JointComponentData : public BaseComponent {
    VARKEL_TYPE(JointComponentData, BaseComponent);

public:
    /// Only for the kinds with a motor.
    enum Input { kSetMotorSpeed = 10, kSetMotorForce };

    /// Without a body on `kConnectedBody` the joint holds on to the world.
    enum Output { kBody, kConnectedBody };

    void Start(const InitArgs& args) override;
    LogicConnections* Connections() override { return &_connections; }

    /// Null until it has been made.
    Joint2D* Joint() const;

protected:
    /// Adds the kind's joint with `AddJoint` and sets it up.
    virtual void CreateJoint() = 0;

    template <class T>
    T& AddJoint(bool enableCollision) {
        return static_cast<T&>(AddJoint(T::StaticType(), enableCollision));
    }

    /// Fixes the other end of the joint at the component's position too.
    void PinConnectedAnchor() const;

    /// Applies an input to the motor of a joint that has one.
    Value SteerMotor(int index, const Value& input) const;

    LogicConnections _connections;

private:
    Joint2D& AddJoint(const TypeInfo& type, bool enableCollision);
    Vector2 AnchorIn(const Rigidbody2D* body) const;

    Ref<Joint2D> _joint;
};

}  // namespace Varkel
