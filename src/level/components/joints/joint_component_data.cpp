/*
 * Makes the 2D joint that its subclasses describe and passes later motor inputs on to it. `Start`
 * puts `CreateJoint` off to the next step. There the subclass calls `AddJoint` first, since that
 * stores the joint `PinConnectedAnchor` works on.
 */
#include "level/components/joints/joint_component_data.h"

#include "platform/physics2d/joint_2d.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_FIELDS(JointComponentData);

void JointComponentData::Start(const InitArgs&) {
    OnNextStep([this] { CreateJoint(); });
}

Joint2D* JointComponentData::Joint() const {
    return _joint.Get();
}

Joint2D& JointComponentData::AddJoint(const TypeInfo& type, bool enableCollision) {
    auto& body = InputObject<Rigidbody2D>(Fire(kBody));
    auto* connectedBody = Fire(kConnectedBody).TryObject<Rigidbody2D>();
    _joint = static_cast<Joint2D&>(body.GetSceneObject().AddComponent(type));
    _joint->SetEnableCollision(enableCollision);
    // Anchors are given in the body's own space, so the world position is converted first.
    _joint->SetAnchor(AnchorIn(&body));
    _joint->SetConnectedBody(connectedBody);
    return *_joint;
}

void JointComponentData::PinConnectedAnchor() const {
    _joint->SetAutoConfigureConnectedAnchor(false);
    _joint->SetConnectedAnchor(AnchorIn(_joint->ConnectedBody()));
}

// Reads the whole motor, changes one value and writes it back, so the other setting survives.
// Other inputs are ignored.
Value JointComponentData::SteerMotor(int index, const Value& input) const {
    if (index != kSetMotorSpeed && index != kSetMotorForce) return {};
    auto& joint = static_cast<MotorJoint2D&>(*_joint);
    JointMotor2D motor = joint.Motor();
    (index == kSetMotorSpeed ? motor.motorSpeed : motor.maxMotorTorque) = input.AsFloat();
    joint.SetMotor(motor);
    return {};
}

// For an unturned, unscaled body at (2, 0), a component at (5, 1) gives (3, 1); without a body the
// result stays (5, 1).
Vector2 JointComponentData::AnchorIn(const Rigidbody2D* body) const {
    return ToVector2(body ? body->GetTransform().InverseTransformPoint(position) : position);
}

}  // namespace Varkel
