/*
 * Sets up the hinge, slider, spring and fixed joints from their stored fields. Each `CreateJoint`
 * gets its joint from `AddJoint` and then applies the settings of its kind. The hinge and the
 * slider also take motor inputs, which go through the shared `SteerMotor`.
 */
#include "level/components/joints/joint_components.h"

#include "platform/physics2d/joint_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(HingeJointComponent, _connections, collideConnected, useMotor, motorSpeed, maxMotorTorque);
VARKEL_COMPONENT(SliderJointComponent, _connections, collideConnected, useMotor, motorSpeed, motorForce, angle,
                 maxLimit, minLimit);
VARKEL_COMPONENT(SpringJointComponent, _connections, enableCollision, dampingRatio, frequencyHertz, breakForce);
VARKEL_COMPONENT(FixedJointComponent, _connections, enableCollision);

Value HingeJointComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    return SteerMotor(index, input);
}

void HingeJointComponent::Data::CreateJoint() {
    auto& hinge = AddJoint<HingeJoint2D>(collideConnected);
    hinge.SetUseMotor(useMotor);
    if (useMotor) hinge.SetMotor({motorSpeed, maxMotorTorque});
}

Value SliderJointComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    return SteerMotor(index, input);
}

void SliderJointComponent::Data::CreateJoint() {
    auto& slider = AddJoint<SliderJoint2D>(collideConnected);
    // Pins the far end at the component's position, with the anchor's auto configuration off.
    PinConnectedAnchor();
    // Auto configuration goes off before the angle is set, so that the stored angle is the one in
    // force.
    slider.SetAutoConfigureAngle(false);
    slider.SetAngle(angle);
    slider.SetUseLimits(UseLimits());
    if (UseLimits()) slider.SetLimits({minLimit, maxLimit});
    slider.SetUseMotor(useMotor);
    if (useMotor) slider.SetMotor({motorSpeed, motorForce});
}

void SpringJointComponent::Data::CreateJoint() {
    auto& spring = AddJoint<SpringJoint2D>(enableCollision);
    spring.SetDampingRatio(dampingRatio);
    spring.SetFrequency(frequencyHertz);
    // Unlike the slider and the fixed joint, the spring leaves its connected anchor to auto
    // configuration.
    spring.SetAutoConfigureConnectedAnchor(true);
    spring.SetBreakForce(breakForce);
}

void FixedJointComponent::Data::Start(const InitArgs&) {
    // Replaces the base's `Start` without calling it, so the joint is queued just once, here with
    // `IfStopped::Run`.
    OnNextStep([this] { CreateJoint(); }, IfStopped::Run);
}

void FixedJointComponent::Data::CreateJoint() {
    AddJoint<FixedJoint2D>(enableCollision);
    PinConnectedAnchor();
}

}  // namespace Varkel
