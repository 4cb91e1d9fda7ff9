/*
 * Creates Box2D joints for joint components and replaces them when their settings change. Enabled
 * joints register with World2D; Synchronize drops a stale joint and, once both bodies exist, has
 * the subclass's Create make a new one from Ends. Motor and limit settings skip this and go
 * straight to the live joint through Drive. BreakIfOverloaded compares the reaction with the
 * limits and may destroy the component.
 */
#include "platform/physics2d/joint_2d.h"

#include "platform/physics2d/world_2d.h"
#include "platform/reflect/describe.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
namespace {

/// From an object's space to its body's frame, which has no scale.
b2Vec2 InFrame(const Transform& transform, Vector2 point) {
    // TransformVector applies scale and turn, and the turn is then undone. Point (1, 0) on an
    // object scaled by 2 and turned 90 degrees becomes (0, 2), then (2, 0).
    const Quaternion unturn = AngleAxis(-PlanarPose(transform).z, kForward);
    return ToBox2d(Vector2(unturn * transform.TransformVector({point, 0})));
}

// Box2D wants the inverse of the time step: 0.02 gives 50. Zero or less falls back to the physics
// step, which also avoids dividing by zero.
float PerSecond(float timeStep) {
    return 1 / (timeStep > 0 ? timeStep : Time::PhysicsDelta());
}

}  // namespace

VARKEL_FIELDS(Joint2D, _connectedBody, _anchor, _connectedAnchor, _autoConfigureConnectedAnchor, _enableCollision,
              _breakForce, _breakTorque);
VARKEL_FIELDS(JointMotor2D, motorSpeed, maxMotorTorque);
VARKEL_FIELDS(JointLimits2D, min, max);
VARKEL_FIELDS(MotorJoint2D, _useMotor, _motor, _useLimits, _limits);
VARKEL_FIELDS(HingeJoint2D);
VARKEL_FIELDS(SliderJoint2D, _angle, _autoConfigureAngle);
VARKEL_FIELDS(SpringJoint2D, _frequency, _dampingRatio, _distance);
VARKEL_FIELDS(FixedJoint2D);

struct Joint2D::Ends {
    b2Body *a, *b;
    b2Vec2 anchorA, anchorB;
    bool collide;

    Vector2 Span() const { return FromBox2d(b->GetWorldPoint(anchorB) - a->GetWorldPoint(anchorA)); }

    template <class Definition>
    Definition Define() const {
        Definition definition;
        definition.bodyA = a;
        definition.bodyB = b;
        definition.localAnchorA = anchorA;
        definition.localAnchorB = anchorB;
        definition.collideConnected = collide;
        // Makes the present angle between the bodies the zero of the joint. Distance joints have
        // no such field, hence the check.
        if constexpr (requires { definition.referenceAngle; })
            definition.referenceAngle = b->GetAngle() - a->GetAngle();
        return definition;
    }
};

Vector2 Joint2D::GetReactionForce(float timeStep) const {
    return _joint ? FromBox2d(_joint->GetReactionForce(PerSecond(timeStep))) : Vector2();
}

float Joint2D::GetReactionTorque(float timeStep) const {
    return _joint ? _joint->GetReactionTorque(PerSecond(timeStep)) : 0;
}

void Joint2D::OnEnable() {
    Engine::Get<World2D>().joints.push_back(this);
}

void Joint2D::OnDisable() {
    Release();
    std::erase(Engine::Get<World2D>().joints, this);
}

void Joint2D::Synchronize() {
    // The flag is cleared even if a body is missing below. That loses nothing: _joint is then
    // null, so the next call tries again.
    if (std::exchange(_isStale, false)) Release();
    if (_joint) return;

    // A connected body that is inactive or gone holds nothing.
    World2D& world = Engine::Get<World2D>();
    const Rigidbody2D* own = AttachedRigidbody();
    b2Body* other = _connectedBody.IsEmpty() ? world.ground : _connectedBody ? _connectedBody->_body : nullptr;
    // Box2D does not allow a joint between a body and itself.
    if (!own || !own->_body || !other || other == own->_body) return;

    Ends ends{other, own->_body, ToBox2d(_connectedAnchor), InFrame(GetTransform(), _anchor), _enableCollision};
    if (_autoConfigureConnectedAnchor) {
        // Puts both anchors at the same world point, so Span() is about zero for the joint being
        // created.
        ends.anchorA = other->GetLocalPoint(ends.b->GetWorldPoint(ends.anchorB));
    } else if (_connectedBody) {
        ends.anchorA = InFrame(_connectedBody->GetTransform(), _connectedAnchor);
    }
    _joint = Create(world.box2d, ends);
    _joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // A new Box2D joint starts with motor and limits off, so a motor joint applies its own here.
    // _joint must be set first, or Drive finds nothing to change.
    OnFieldsChanged();
}

void Joint2D::Release() {
    if (_joint) Engine::Get<World2D>().box2d.DestroyJoint(std::exchange(_joint, nullptr));
}

void Joint2D::BreakIfOverloaded() {
    if (Length(GetReactionForce()) <= _breakForce && std::abs(GetReactionTorque()) <= _breakTorque) return;
    // Handlers run while the joint still exists and can read it; nothing here may touch it after
    // DestroyImmediate.
    Behaviour::Broadcast(GetSceneObject(), &Behaviour::OnJointBreak2D, *this);
    DestroyImmediate();
}

template <class T>
void MotorJoint2D::Drive(float unit, void (T::*setMaximum)(float)) {
    T* joint = Native<T>();
    // Without a joint the settings just stay in the fields until Synchronize creates one.
    if (!joint) return;
    joint->EnableMotor(_useMotor);
    joint->SetMotorSpeed(_motor.motorSpeed * unit);
    (joint->*setMaximum)(std::max(0.f, _motor.maxMotorTorque));
    joint->EnableLimit(_useLimits);
    // Box2D requires lower <= upper, so limits given the wrong way round are swapped: 30 and -10
    // become -10 to 30 before conversion by unit.
    joint->SetLimits(std::min(_limits.min, _limits.max) * unit, std::max(_limits.min, _limits.max) * unit);
}

float HingeJoint2D::JointAngle() const {
    return Native<b2Joint>() ? Native<b2RevoluteJoint>()->GetJointAngle() * kRad2Deg : 0;
}

float HingeJoint2D::JointSpeed() const {
    return Native<b2Joint>() ? Native<b2RevoluteJoint>()->GetJointSpeed() * kRad2Deg : 0;
}

void HingeJoint2D::OnFieldsChanged() {
    Drive(kDeg2Rad, &b2RevoluteJoint::SetMaxMotorTorque);
}

b2Joint* HingeJoint2D::Create(b2World& world, const Ends& ends) {
    const auto definition = ends.Define<b2RevoluteJointDef>();
    return world.CreateJoint(&definition);
}

float SliderJoint2D::JointTranslation() const {
    return Native<b2Joint>() ? Native<b2PrismaticJoint>()->GetJointTranslation() : 0;
}

void SliderJoint2D::OnFieldsChanged() {
    Drive(1, &b2PrismaticJoint::SetMaxMotorForce);
}

b2Joint* SliderJoint2D::Create(b2World& world, const Ends& ends) {
    // Anchors that coincide give no direction to normalize. This is the usual case with an
    // automatic connected anchor, and the slider then follows _angle, turned with its own body.
    const bool followsAnchors = _autoConfigureAngle && Length(ends.Span()) > b2_linearSlop;
    const b2Vec2 direction =
        followsAnchors ? ToBox2d(Normalize(ends.Span())) : ends.b->GetWorldVector(b2Rot(_angle * kDeg2Rad).GetXAxis());
    auto definition = ends.Define<b2PrismaticJointDef>();
    // The axis is stored in the connected body's frame, so the line of travel turns with that
    // body.
    definition.localAxisA = ends.a->GetLocalVector(direction);
    return world.CreateJoint(&definition);
}

b2Joint* SpringJoint2D::Create(b2World& world, const Ends& ends) {
    auto definition = ends.Define<b2DistanceJointDef>();
    definition.length = _distance.value_or(Length(ends.Span()));
    if (_frequency > 0) {
        // The stiffness is worked out from the masses of both bodies at creation; a later change
        // of mass does not alter it.
        b2LinearStiffness(definition.stiffness, definition.damping, _frequency, _dampingRatio, ends.a, ends.b);
    } else {
        // Stiffness stays 0 here, so equal length limits are what hold the rod; the default limits
        // would let the anchors drift apart.
        definition.minLength = definition.maxLength = definition.length;
    }
    return world.CreateJoint(&definition);
}

b2Joint* FixedJoint2D::Create(b2World& world, const Ends& ends) {
    // Stiffness is left at 0, which makes the weld rigid and not springy.
    const auto definition = ends.Define<b2WeldJointDef>();
    return world.CreateJoint(&definition);
}

}  // namespace Varkel
