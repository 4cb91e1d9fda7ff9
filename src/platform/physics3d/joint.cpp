/*
 * Turns a joint's settings into a Bullet constraint between two bodies, or between one body and
 * the world. `Push` drives it: it builds the constraint once both ends are ready, then refreshes
 * the anchors and lets the subclass set its ranges through `Configure`. Changes that a live
 * constraint cannot take in remove it, and a later `Push` builds a new one. While it exists,
 * `_held` names the tied bodies, which list the joint in their `_joints`.
 */
#include "platform/physics3d/joint.h"

#include "platform/physics3d/bullet/convert.h"
#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/bullet/six_axis_constraint.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/fixed_joint.h"
#include "platform/physics3d/hinge_joint.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

using Range = Bullet::SixAxisConstraint::Range;

constexpr Range kLocked{0, 0};
/// A small body on a long arm wobbles in the solver unless its radius of gyration is this share of the arm.
constexpr float kMinGyrationShare = 0.4f;

Range RangeOf(JointMotion motion, float low, float high) {
    return motion == JointMotion::Free ? Range{} : motion == JointMotion::Limited ? Range{low, high} : kLocked;
}

// The world counts as a body at the origin, so callers need no separate case for it.
Pose PoseOf(const Rigidbody* body) {
    return body ? body->GetPose() : Pose{};
}

}  // namespace

VARKEL_FIELDS(Joint, breakForce, breakTorque, _connectedBody, _anchor, _axis, _connectedAnchor,
              _autoConfigureConnectedAnchor, _enableCollision, _hasRestPose, _restRotation);

Joint::Joint() = default;
Joint::~Joint() = default;

Vector3 Joint::ScaleOf(const Rigidbody* body) {
    return body ? body->LossyScale() : kOne;
}

Rigidbody* Joint::Body() const {
    return _held[0] ? _held[0] : GetComponent<Rigidbody>();
}

Rigidbody* Joint::ConnectedBody() const {
    return _connectedBody.Get();
}

void Joint::SetConnectedBody(Rigidbody* body) {
    Reconfigure(_connectedBody, Ref<Rigidbody>(body));
}

void Joint::SetEnableCollision(bool enable) {
    // The simulation is told of this when the constraint is added, so a change needs a new one.
    // The rest pose is kept.
    if (std::exchange(_enableCollision, enable) != enable) RemoveConstraint();
}

Vector3 Joint::CurrentForce() const {
    return _constraint ? Bullet::FromBullet(_constraint->Force()) : kZero;
}

Vector3 Joint::CurrentTorque() const {
    return _constraint ? Bullet::FromBullet(_constraint->Torque()) : kZero;
}

float Joint::Gap() {
    // Comes first because it may still place `_connectedAnchor`, which is measured below.
    EnsureRestPose();
    return Distance(PoseOf(Body()).TransformPoint(_anchor * ScaleOf(Body())),
                    PoseOf(ConnectedBody()).TransformPoint(_connectedAnchor * ScaleOf(ConnectedBody())));
}

void Joint::EnsureRestPose() {
    if (std::exchange(_hasRestPose, true)) return;
    const Pose relative = Inverse(PoseOf(ConnectedBody())) * PoseOf(Body());
    _restRotation = Normalize(relative.rotation);
    // Dividing by the scale undoes the multiplication in `Gap` and `Push`. Without rotation, a
    // body at x = 3 with a zero anchor, tied to one at x = 1 with scale 2, gets (3 - 1) / 2 = 1.
    const Vector3 anchor = relative.TransformPoint(_anchor * ScaleOf(Body())) / ScaleOf(ConnectedBody());
    // A zero in the connected body's scale makes the quotient infinite or NaN; the earlier anchor
    // then stays.
    if (_autoConfigureConnectedAnchor && IsFinite(anchor)) _connectedAnchor = anchor;
}

Quaternion Joint::ToJointSpace(Quaternion rotationInConnectedBody) const {
    // At the rest pose the factors cancel out to the identity. Both stored rotations date from
    // `AddConstraint`, so they are current once a constraint exists.
    return Inverse(_baseRotation) * rotationInConnectedBody * _axisRotation;
}

void Joint::Wake() {
    if (Rigidbody* body = Body()) body->WakeUp();
}

void Joint::OnEnable() {
    _world = &Engine::Get<PhysicsWorld>();
    _world->Add(*this);
}

void Joint::OnDisable() {
    // Must come before `_world` is cleared, since it takes the constraint out through that
    // pointer.
    RemoveConstraint();
    std::exchange(_world, nullptr)->Remove(*this);
}

void Joint::Push() {
    if (!Holds()) return RemoveConstraint();
    if (!_constraint) {
        Rigidbody* body = Body();
        Rigidbody* connected = ConnectedBody();
        // A reference that is set but yields no body makes the joint wait; an empty one ties it to
        // the world.
        const bool otherEndReady = connected ? connected->_native != nullptr : _connectedBody.IsEmpty();
        if (!body || !body->_native || !otherEndReady || body == connected) return;
        AddConstraint(*body, connected);
    }
    const auto [body, connected] = _held;
    const Vector3 connectedCenter = connected ? connected->_centerOfMass : kZero;
    // Bullet places a body's frame at its center of mass, hence the subtraction. Setting both
    // origins here lets a new scale, center or connected anchor take effect without a rebuild.
    _constraint->bodyFrame.setOrigin(Bullet::ToBullet(_anchor * ScaleOf(body) - body->_centerOfMass));
    _constraint->baseFrame.setOrigin(Bullet::ToBullet(_connectedAnchor * ScaleOf(connected) - connectedCenter));
    Configure(*_constraint);
}

void Joint::AddConstraint(Rigidbody& body, Rigidbody* connected) {
    EnsureRestPose();
    Bullet::Simulation& simulation = _world->GetSimulation();
    // Turns the joint's x axis onto `_axis`, so that the first angular range is the one about that
    // axis.
    _axisRotation = FromToRotation(kRight, _axis);
    _baseRotation = _restRotation * _axisRotation;
    _constraint = std::make_unique<Bullet::SixAxisConstraint>(connected ? *connected->_native : simulation.Ground(),
                                                              *body._native);
    _constraint->bodyFrame.setRotation(Bullet::ToBullet(_axisRotation));
    _constraint->baseFrame.setRotation(Bullet::ToBullet(_baseRotation));
    simulation.addConstraint(_constraint.get(), !_enableCollision);

    // An arm of 2 units asks for a radius of at least 0.8.
    body.RaiseGyrationRadius(kMinGyrationShare * Distance(_anchor * ScaleOf(&body), body._centerOfMass));
    _held = {&body, connected};
    for (Rigidbody* held : _held) {
        if (held) held->_joints.push_back(this);
    }
    WakeBodies();
}

void Joint::RemoveConstraint() {
    if (!_constraint) return;
    // Needs the constraint, so it precedes the removal. Sleeping bodies would otherwise not
    // respond to losing it.
    WakeBodies();
    for (Rigidbody* held : std::exchange(_held, {})) {
        if (held) std::erase(held->_joints, this);
    }
    // The simulation holds a plain pointer, so it must let go before the constraint is destroyed.
    _world->GetSimulation().removeConstraint(_constraint.get());
    _constraint.reset();
}

void Joint::WakeBodies() {
    _constraint->getRigidBodyA().activate();
    _constraint->getRigidBodyB().activate();
}

bool Joint::IsOverloaded() const {
    return (breakForce < kInfinity && Length(CurrentForce()) > breakForce) ||
           (breakTorque < kInfinity && Length(CurrentTorque()) > breakTorque);
}

Vector3 Joint::StretchFrom(const Rigidbody& body) const {
    const bool isOwn = &body == _held[0];
    const Rigidbody* other = _held[isOwn ? 1 : 0];
    // A non-null `other` implies a constraint, which makes the last test valid.
    if (!other || other->IsKinematic() || !_constraint->IsPinned()) return kZero;
    return Bullet::FromBullet(_constraint->Offset()) * (isOwn ? -1.f : 1.f);
}

VARKEL_DESCRIBE(FixedJoint) {}

void FixedJoint::Configure(Bullet::SixAxisConstraint& constraint) const {
    constraint.linear.fill(kLocked);
    constraint.angular.fill(kLocked);
}

VARKEL_FIELDS(HingeJoint, useLimits, minAngle, maxAngle);

void HingeJoint::Configure(Bullet::SixAxisConstraint& constraint) const {
    constraint.linear.fill(kLocked);
    // Without limits the default range leaves the hinge free; limits of -90 and 90 become about
    // -1.57 and 1.57 radians.
    constraint.angular = {useLimits ? Range{minAngle * kDeg2Rad, maxAngle * kDeg2Rad} : Range{}, kLocked, kLocked};
}

VARKEL_FIELDS(ConfigurableJoint, _linearMotion, _angularMotion, _linearLimit, _minAngles, _maxAngles);

void ConfigurableJoint::SetAllMotions(JointMotion motion) {
    SetLinearMotion(motion);
    SetAngularMotion(motion);
}

void ConfigurableJoint::SetAngleLimits(Vector3 min, Vector3 max) {
    Change(_minAngles, min);
    Change(_maxAngles, max);
}

void ConfigurableJoint::Drive(Quaternion rotationInConnectedBody, float stiffness, float damping) {
    _goal = rotationInConnectedBody;
    _stiffness = stiffness;
    _damping = damping;
}

// A drive alone does not count: with all six axes free there is no constraint to carry it.
bool ConfigurableJoint::Holds() const {
    return _linearMotion != All(JointMotion::Free) || _angularMotion != All(JointMotion::Free);
}

void ConfigurableJoint::Configure(Bullet::SixAxisConstraint& constraint) const {
    for (int i = 0; i < 3; ++i) {
        constraint.linear[i] = RangeOf(_linearMotion[i], -_linearLimit, _linearLimit);
        constraint.angular[i] = RangeOf(_angularMotion[i], _minAngles[i] * kDeg2Rad, _maxAngles[i] * kDeg2Rad);
    }
    // One unlocked angular axis is enough to keep the spring; with all three locked it is switched
    // off.
    const bool turns = _angularMotion != All(JointMotion::Locked);
    constraint.goal = Bullet::ToBullet(ToJointSpace(_goal));
    constraint.stiffness = turns ? _stiffness : 0;
    constraint.damping = turns ? _damping : 0;
}

}  // namespace Varkel
