/*
 * Keeps a body's own pose, velocity and mass and exchanges them with a native Bullet body. Setters
 * mostly record values and raise flags, which Push turns into native changes at the start of a
 * step; Pull reads the result back and Show writes it to the transform. The transform's version
 * tells the body's own writes from those made elsewhere, and TakeOutsideWrites adopts the latter.
 * Poses here refer to the object's origin, while Bullet works from the centre of mass, so the
 * offset is applied on the way in and taken off on the way out.
 */
#include "platform/physics3d/rigidbody.h"

#include "platform/physics3d/bullet/convert.h"
#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/tolerance.h"
#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace Varkel {
namespace {

using Bullet::FromBullet;
using Bullet::ToBullet;

// Forces are divided by the mass, so it must stay above zero.
constexpr float kMinMass = 1e-4f;
/// No axis has less than this share of the largest inertia; a needle would otherwise spin out of control.
constexpr float kMinInertiaShare = 0.05f;
/// The core of a body, as a share of its thickness.
constexpr float kCoreShare = 0.9f;
/// When the rest of a figure is snagged, a move is cut short by this much for each unit a joint has opened too far.
constexpr float kYieldPerStretch = 2;
// Joint stretch up to this length does not hold a move back.
constexpr float kJointSlack = 0.1f;

// These modes change the velocity straight away; the others add to an acceleration that is spent
// in the next step.
bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool RegardsMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

// Gives 1 for a free axis and 0 for a frozen one, ready to multiply a velocity with.
Vector3 FreeAxes(FrozenAxes frozen) {
    return {!frozen.x, !frozen.y, !frozen.z};
}

float Smallest(Vector3 v) {
    return std::min({v.x, v.y, v.z});
}

float Volume(const Shape& shape) {
    // The lower limit gives even a flat shape some volume. Volumes serve as weights and their sum
    // as a divisor, so none may be zero.
    const Vector3 extents = Max(shape.LocalExtents(), Vector3(0.001f));
    return extents.x * extents.y * extents.z;
}

/// The diagonal of a shape's inertia about `center`, for a mass of 1.
Vector3 UnitInertia(const Shape& shape, Vector3 center) {
    btVector3 own(0, 0, 0);
    // A shape that is not convex adds no inertia of its own, only that of its distance from the
    // centre.
    if (shape.IsConvex()) shape.Geometry()->calculateLocalInertia(1, own);
    const glm::mat3 axes = glm::mat3_cast(shape.pose.rotation);
    const Vector3 offset = shape.pose.position - center;
    // The squared entries of the rotation turn the diagonal into the body's axes, leaving out the
    // off-diagonal terms. The last part accounts for the distance from the centre: an offset of
    // (2, 0, 0) adds (0, 4, 4).
    return axes[0] * axes[0] * own.x() + axes[1] * axes[1] * own.y() + axes[2] * axes[2] * own.z() +
           (SqrLength(offset) - offset * offset);
}

}  // namespace

VARKEL_FIELDS(FrozenAxes, x, y, z);
VARKEL_FIELDS(Rigidbody, _mass, _drag, _angularDrag, _useGravity, _isKinematic, _detectCollisions, _frozenPosition,
              _frozenRotation, _interpolation, _collisionDetection, _movesWhenWritten);

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    if (std::isfinite(mass)) Change(_mass, std::max(mass, kMinMass));
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic == _isKinematic) return;
    Change(_isKinematic, isKinematic);
    // Goals belong to kinematic bodies and accumulated forces to dynamic ones, so nothing pending
    // is carried over from one kind to the other.
    _goalPosition.reset();
    _goalRotation.reset();
    _acceleration = _angularAcceleration = kZero;
}

void Rigidbody::MakeLimb(float gyrationRadius) {
    _isLimb = true;
    RaiseGyrationRadius(gyrationRadius);
}

void Rigidbody::RaiseGyrationRadius(float radius) {
    // The radius only ever grows, and written this way round the test turns away NaN as well.
    if (!(radius > _minGyrationRadius)) return;
    _minGyrationRadius = radius;
    _needsShape = true;
}

// Pose and velocity

const Pose& Rigidbody::GetPose() const {
    TakeOutsideWrites();
    return _pose;
}

void Rigidbody::TakeOutsideWrites() const {
    const Transform& transform = GetTransform();
    // Show notes the version after its own write, so a different one means that someone else has
    // moved the transform or an object above it.
    if (_shownVersion == transform.WorldVersion()) return;
    // A version of 0 means that nothing has been taken or shown yet. The first pose is adopted
    // whole, without comparing it with a shown one.
    const bool first = !std::exchange(_shownVersion, transform.WorldVersion());
    const Pose written = transform.GetPose();
    if (!IsFinite(written)) return;

    // Apart, so that turning an interpolated transform does not set the body back to where it was drawn.
    const bool travels = !first && _movesWhenWritten && _isKinematic && _world;
    if (first || !IsSamePlace(written.position, _shownPose.position)) {
        _shownPose.position = written.position;
        if (travels) {
            // A kinematic body in the world travels to the written place during the next step,
            // which gives it a velocity, instead of jumping there.
            _goalPosition = written.position;
        } else {
            // Setting the previous pose too keeps interpolation from drawing the body on its way
            // across a jump.
            _pose.position = _previousPose.position = written.position;
            _needsPlacing = true;
        }
    }
    // A quaternion and its negative are the same turn. The sign check takes over a flipped one
    // too, so that the noted rotation keeps the sign of the transform's.
    if (first || !IsSameTurn(written.rotation, _shownPose.rotation) || Dot(written.rotation, _shownPose.rotation) < 0) {
        _shownPose.rotation = Normalize(written.rotation);
        if (travels) {
            _goalRotation = _shownPose.rotation;
        } else {
            _pose.rotation = _previousPose.rotation = _shownPose.rotation;
            _needsPlacing = true;
        }
    }
}

void Rigidbody::SetPose(const Pose& pose) {
    // GetPose first takes in writes made to the transform, which would otherwise be found later
    // and undo the pose set here.
    if (!IsFinite(pose) || pose == GetPose()) return;
    // A move asked for earlier in the step would take the body away from where it has just been put.
    if (pose.position != _pose.position) {
        _pose.position = _previousPose.position = pose.position;
        _goalPosition.reset();
    }
    if (pose.rotation != _pose.rotation) {
        _pose.rotation = _previousPose.rotation = Normalize(pose.rotation);
        _goalRotation.reset();
    }
    _needsPlacing = true;
    // Outside the world no step will show the new pose, so it goes to the transform at once.
    if (!_world) Show(1);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Only a kinematic body in the world can travel; any other is put in place directly.
    if (!_isKinematic || !_world) return SetPosition(position);
    if (IsFinite(position)) _goalPosition = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!_isKinematic || !_world) return SetRotation(rotation);
    if (IsFinite(Pose{kZero, rotation})) _goalRotation = Normalize(rotation);
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) return;
    _velocity = velocity;
    // A velocity of zero does not wake a sleeping body, but it does not cancel a waking already
    // asked for either.
    _needsWaking |= velocity != kZero;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (!IsFinite(velocity)) return;
    _angularVelocity = velocity;
    _needsWaking |= velocity != kZero;
}

Vector3 Rigidbody::PointVelocity(Vector3 worldPoint) {
    // A spin of (0, 0, 2) adds (0, 2, 0) at a point 1 to the right of the centre of mass.
    return _velocity + Cross(_angularVelocity, worldPoint - WorldCenterOfMass());
}

Vector3 Rigidbody::LossyScale() const {
    // The scale follows from the transform and its ancestors, which have not been written while the version stands.
    const Transform& transform = GetTransform();
    const uint32_t version = transform.WorldVersion();
    if (_lossyScaleVersion != version) {
        _lossyScale = transform.LossyScale();
        _lossyScaleVersion = version;
    }
    return _lossyScale;
}

bool Rigidbody::IsSleeping() const {
    TakeOutsideWrites();
    // A body that has yet to join the simulation joins it awake.
    if (!_native) return !_needsNativeShape;
    // Changes still waiting for the next push count as awake, although the native body has not
    // been told of them yet.
    return !(_native->isActive() || _needsWaking || _needsSettings || _needsPlacing);
}

// Mass and forces

Vector3 Rigidbody::CenterOfMass() {
    UpdateMassDistribution();
    return _centerOfMass;
}

void Rigidbody::UpdateMassDistribution() {
    // Asked for several times a step, and most bodies' colliders are on their own object, where moving leaves them as
    // they are: those are not looked at again while the scale stands.
    const Transform& transform = GetTransform();
    if (!_needsShape && _settledScale == transform.ScaleVersion()) return;
    bool settled = transform.HasEvenlyScaledAncestors();
    for (Collider* collider : _colliders) {
        collider->Refresh();
        settled &= &collider->GetTransform() == &transform && !collider->FollowsOutside();
    }
    // An empty value matches no version, so unsettled colliders are refreshed on each call.
    _settledScale = settled ? std::optional(transform.ScaleVersion()) : std::nullopt;
    if (!std::exchange(_needsShape, false)) return;
    _needsNativeShape = true;

    std::vector<Shape> shapes;
    float volume = 0;
    for (const Collider* collider : _colliders) {
        // Shapes are gathered in the body's space; triggers and other colliders that are not solid
        // add no mass.
        if (collider->IsSolid()) volume += Volume(shapes.emplace_back(collider->_shape.In(collider->_mount)));
    }
    if (!shapes.empty()) {  // With all colliders switched off the body goes on moving as it did.
        _centerOfMass = _unitInertia = kZero;
        // Shapes share the mass by volume, as if all were equally dense. Volumes of 1 and 3 at x =
        // 0 and x = 4 put the centre at x = 3.
        for (const Shape& shape : shapes) _centerOfMass += shape.pose.position * (Volume(shape) / volume);
        for (const Shape& shape : shapes) _unitInertia += UnitInertia(shape, _centerOfMass) * (Volume(shape) / volume);
    }
    // Negating twice turns the smallest component into the largest.
    const float largest = -Smallest(-_unitInertia);
    // The squared gyration radius is the inertia of a mass of 1 at that distance, so the two
    // compare directly. An inertia of (2, 2, 0.01) with no such radius set is raised to (2, 2,
    // 0.1).
    const float least = std::max({largest * kMinInertiaShare, _minGyrationRadius * _minGyrationRadius, 1e-4f});
    _unitInertia = Max(_unitInertia, Vector3(least));
}

Vector3 Rigidbody::SpinFrom(Vector3 torque) {
    UpdateMassDistribution();
    // The inertia is a diagonal only in the body's own axes, so the torque is turned into them,
    // divided there and turned back.
    return Rotation() * (Inverse(Rotation()) * torque / (_unitInertia * _mass));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // A zero force leaves here, before it could wake the body.
    if (!TakesForces() || !IsFinite(force) || force == kZero) return;
    (ActsAtOnce(mode) ? _velocity : _acceleration) += RegardsMass(mode) ? force / _mass : force;
    _needsWaking = true;
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!TakesForces() || !IsFinite(torque) || torque == kZero) return;
    (ActsAtOnce(mode) ? _angularVelocity : _angularAcceleration) += RegardsMass(mode) ? SpinFrom(torque) : torque;
    _needsWaking = true;
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    // The lever arm needs a real force, so modes that disregard mass are converted first. A
    // velocity change of 3 on a mass of 2 becomes an impulse of 6, which AddForce divides back to
    // 3.
    if (!RegardsMass(mode)) force *= _mass;
    mode = ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force;
    AddForce(force, mode);
    AddTorque(Cross(position - WorldCenterOfMass(), force), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwards, ForceMode mode) {
    Vector3 nearest = WorldCenterOfMass();
    for (Collider* collider : _colliders) {
        // The explosion's centre stands for no point: the next line skips it, which leaves out
        // colliders that are not solid. If no collider offers a nearer point, the centre of mass
        // is used.
        const Vector3 point = collider->IsSolid() ? collider->ClosestPoint(center) : center;
        if (point != center && Distance(point, center) < Distance(nearest, center)) nearest = point;
    }
    // The force fades evenly with distance: 4 away in a radius of 10 leaves 0.6 of it. A radius of
    // zero or less means full strength at any distance.
    const float strength = radius > 0 ? Clamp01(1 - Distance(nearest, center) / radius) : 1;
    // Lowering the origin of the blast tilts the push upwards without changing how strong it is.
    const Vector3 direction = Normalize(nearest - (center - kUp * upwards));
    AddForceAtPosition((direction == kZero ? kUp : direction) * (force * strength), nearest, mode);
}

// Joining and leaving the simulation

void Rigidbody::OnCreate() {
    _mass = std::max(_mass, kMinMass);
    for (Collider* collider : GetComponentsInChildren<Collider>()) {
        // Colliders enabled before this body existed have to look for their body again.
        if (collider->_world) collider->Attach();
    }
}

void Rigidbody::OnDestroy() {
    // The loop runs over a copy, so changes to the list while colliders attach elsewhere do not
    // disturb it.
    for (Collider* collider : std::vector(_colliders)) collider->Attach();
}

void Rigidbody::OnEnable() {
    _world = &Engine::Get<PhysicsWorld>();
    _world->Add(*this);
    _needsNativeShape = true;
}

// Constraints go first, while the native body they are tied to still exists. The loop relies on
// RemoveConstraint taking the joint off this body's list.
void Rigidbody::OnDisable() {
    while (!_joints.empty()) _joints.back()->RemoveConstraint();
    if (_native) {
        // Bodies resting on this one must be woken before it goes, or they could stay asleep in
        // mid-air.
        _world->GetSimulation().WakeNeighbours(*_native);
        _world->GetSimulation().removeRigidBody(_native.get());
        _native.reset();
    }
    _velocity = _angularVelocity = _acceleration = _angularAcceleration = kZero;
    _goalPosition.reset();
    _goalRotation.reset();
    std::exchange(_world, nullptr)->Remove(*this);
}

void Rigidbody::OnParentChanged() {
    if (_world) _world->_needsSorting = true;
}

// A step

std::optional<Pose> Rigidbody::Push(float seconds) {
    // The order of these steps matters, because each may raise a flag that a later one tests: new
    // mass data asks for a native shape, a new shape asks for settings and placing, and both of
    // those ask for waking.
    UpdateMassDistribution();
    if (std::exchange(_needsNativeShape, false)) PushShape();
    if (std::exchange(_needsSettings, false)) PushSettings();
    // The start of this step, from which Show interpolates and Pull measures how far a kinematic
    // body went.
    _previousPose = _pose;
    if (std::exchange(_needsPlacing, false)) {
        Bullet::Simulation& simulation = _world->GetSimulation();
        if (!_native->isActive()) simulation.WakeNeighbours(*_native);
        _native->setCenterOfMassTransform(ToBullet(_pose * Pose{_centerOfMass}));
        simulation.updateSingleAabb(_native.get());
        _needsWaking = true;
    }

    if (_goalPosition || _goalRotation) {
        // If only one of position and rotation was asked for, the other stays as it is.
        _journey = Reachable({_goalPosition.value_or(_pose.position), _goalRotation.value_or(_pose.rotation)});
        _goalPosition.reset();
        _goalRotation.reset();
        _needsWaking = true;
    }
    if (std::exchange(_needsWaking, false)) {
        // Jointed bodies share an island, which stays awake with this body: they need waking only when it slept.
        const bool wasAsleep = !_native->isActive();
        _native->activate(true);
        if (wasAsleep) {
            for (Joint* joint : _joints) joint->WakeBodies();
        }
    }
    if (!_isKinematic) PushMotion(seconds);
    // The simulation moves the centre of mass, so the goal is given for that point.
    return _journey ? std::optional(*_journey * Pose{_centerOfMass}) : std::nullopt;
}

void Rigidbody::PushShape() {
    // The old shapes and compound are held until the end of the method, because the native body
    // refers to their geometry until it is given the new one.
    const std::vector<Shape> oldShapes = std::exchange(_nativeShapes, {});
    const auto oldCompound = std::move(_compound);
    _fixtures.clear();
    for (Collider* collider : _colliders) {
        if (!collider->IsSolid()) continue;
        // A compound's children are told apart by their geometry, which alike colliders share.
        const auto isShared = [&](const Shape& shape) { return shape.Geometry() == collider->_shape.Geometry(); };
        // A collider whose geometry is already in the list gets a freshly made shape, so that two
        // equal boxes can still be told apart.
        const Shape own =
            std::ranges::any_of(_nativeShapes, isShared) ? collider->MakeShape(collider->_scale) : collider->_shape;
        _nativeShapes.push_back(own.In(Pose{-_centerOfMass} * collider->_mount));
        _fixtures.push_back(&collider->_fixture);
    }
    // A single shape that sits exactly on the centre of mass is used directly. Anything else needs
    // a compound, even no shapes at all, since the native body must have some geometry.
    if (_nativeShapes.size() != 1 || _nativeShapes[0].pose != Pose{}) {
        _compound = std::make_unique<btCompoundShape>();
        for (const Shape& shape : _nativeShapes) _compound->addChildShape(ToBullet(shape.pose), shape.Geometry());
    }
    btCollisionShape* geometry = _compound ? _compound.get() : _nativeShapes[0].Geometry();

    Bullet::Simulation& simulation = _world->GetSimulation();
    if (_native) {
        simulation.Reshape(*_native, *geometry);
    } else {
        // There is no motion state, as Pull and Push carry the poses themselves.
        _native = std::make_unique<btRigidBody>(_mass, nullptr, geometry);
        _native->setCenterOfMassTransform(ToBullet(_pose * Pose{_centerOfMass}));
        simulation.AddBody(*_native);
    }
    if (_compound) {
        Bullet::Simulation::SetFixtures(*_native, _fixtures);
    } else {
        Bullet::Simulation::SetFixture(*_native, *_fixtures[0]);
    }
    // The centre of mass may have moved along with the shapes, so mass and placement are sent
    // again.
    _needsSettings = _needsPlacing = true;
}

void Rigidbody::PushSettings() {
    // Bullet takes a mass of 0 to mean a body that forces and contacts do not move.
    Bullet::Simulation::SetMass(*_native, _isKinematic ? 0 : _mass, ToBullet(_unitInertia * _mass));
    _native->setLinearFactor(ToBullet(FreeAxes(_frozenPosition)));
    _native->setAngularFactor(ToBullet(FreeAxes(_frozenRotation)));
    // A kinematic body keeps these zeros; a dynamic one gets its velocities back from PushMotion
    // later in the same push.
    _native->setLinearVelocity({0, 0, 0});
    _native->setAngularVelocity({0, 0, 0});

    // The flag is cleared first and set again only if needed, so switching collisions back on
    // takes effect. With it set, contacts are still found but push nothing.
    const int flags = _native->getCollisionFlags() & ~btRigidBody::CF_NO_CONTACT_RESPONSE;
    _native->setCollisionFlags(_detectCollisions ? flags : flags | btRigidBody::CF_NO_CONTACT_RESPONSE);

    const bool continuous = _collisionDetection == CollisionDetection::Continuous && !_compound && !_isKinematic;
    // A thickness of 0 switches Bullet's continuous detection off. Otherwise a smallest extent of
    // 0.5 means that moves longer than 0.5 are swept with a ball of radius 0.25.
    const float thickness = continuous ? Smallest(_nativeShapes[0].LocalExtents()) : 0;
    _native->setCcdMotionThreshold(thickness);
    _native->setCcdSweptSphereRadius(thickness / 2);
    _needsWaking = true;
}

void Rigidbody::PushMotion(float seconds) {
    // Gravity joins the acceleration, which is multiplied by the mass below, so heavy and light
    // bodies fall alike.
    if (_useGravity) _acceleration += _world->Gravity();
    // Dividing lets strong drag slow a body but never reverse it: a drag of 2 over 0.02 seconds
    // divides the velocity by 1.04. Negative drag counts as none.
    const Vector3 velocity = _velocity * FreeAxes(_frozenPosition) / (1 + std::max(_drag, 0.f) * seconds);
    const Vector3 spin = _angularVelocity * FreeAxes(_frozenRotation) / (1 + std::max(_angularDrag, 0.f) * seconds);
    _native->setLinearVelocity(ToBullet(velocity));
    _native->setAngularVelocity(ToBullet(spin));
    _native->applyCentralForce(ToBullet(std::exchange(_acceleration, kZero) * _mass));
    if (_angularAcceleration == kZero) return;
    // Reverses SpinFrom: the angular acceleration becomes a torque again, by way of the body's own
    // axes where the inertia is a diagonal.
    const Vector3 local = Inverse(_pose.rotation) * std::exchange(_angularAcceleration, kZero);
    _native->applyTorque(ToBullet(_pose.rotation * (local * _unitInertia * _mass)));
}

Pose Rigidbody::Reachable(const Pose& goal) {
    if (!_stopsAtScenery || _nativeShapes.empty()) return goal;
    Vector3 yield = kZero;
    for (const Joint* joint : _joints) {
        const Vector3 stretch = joint->StretchFrom(*this);
        // Only the part beyond the slack counts. A stretch of 0.3 exceeds it by 0.2 and yields
        // 0.4.
        yield += (stretch - ClampLength(stretch, kJointSlack)) * kYieldPerStretch;
    }
    const Vector3 from = _pose.TransformPoint(_centerOfMass);
    const Vector3 wanted = goal.TransformPoint(_centerOfMass) - from;
    Vector3 motion = wanted + ClampLength(yield, Length(wanted));  // A limb that is held still stays put.

    // Turning may dig the shape in too deeply for a sweep to notice, but never the ball at its core.
    const Collider& collider = **std::ranges::find_if(_colliders, &Collider::IsSolid);
    // The native shapes are laid out around the centre of mass, so that is where the shape is
    // placed, already turned to the goal.
    const Shape shape = _nativeShapes[0].In({from, goal.rotation});
    if (!shape.IsConvex()) return goal;
    for (const Shape& part : {shape, Shape::Sphere(Smallest(shape.LocalExtents()) * kCoreShare, from)}) {
        // The ball starts with the motion that the full shape was left with, so either of them can
        // hold the body back.
        motion = _world->Slide(collider, part, motion, PhysicsWorld::Obstacles::Static).moved;
    }
    // Only the position gives way to obstacles; the turn is made in full.
    return {goal.position + (motion - wanted), goal.rotation};
}

void Rigidbody::Pull(float seconds) {
    if (_isKinematic) {
        // A kinematic body that made no journey is at rest, whatever velocity it had a step ago.
        _velocity = _angularVelocity = kZero;
        if (!_journey) return;
        _pose = *std::exchange(_journey, std::nullopt);
        // The velocity comes from the distance actually covered, including any shortening by
        // obstacles: 0.1 in 0.02 seconds is 5.
        _velocity = (_pose.TransformPoint(_centerOfMass) - _previousPose.TransformPoint(_centerOfMass)) / seconds;
        _angularVelocity = RotationVector(_pose.rotation * Inverse(_previousPose.rotation)) / seconds;
        return;
    }
    _velocity = FromBullet(_native->getLinearVelocity());
    _angularVelocity = FromBullet(_native->getAngularVelocity());
    // A sleeping body keeps its pose as it is, without rounding from a trip through the native
    // one.
    if (!_native->isActive()) return;

    Pose center = FromBullet(_native->getWorldTransform());
    // Of the two quaternions for the same turn, the one nearer to the last pose is kept, so the
    // sign does not jump between steps.
    if (Dot(center.rotation, _pose.rotation) < 0) center.rotation = -center.rotation;
    _pose = center * Pose{-_centerOfMass};
}

void Rigidbody::Show(float progress) {
    Transform& transform = GetTransform();
    const bool between =
        progress < 1 && _interpolation == RigidbodyInterpolation::Interpolate && _previousPose != _pose;
    // A progress of 1 shows the simulated pose itself, and so does a body that has not moved or
    // does not interpolate.
    Pose pose = between ? Lerp(_previousPose, _pose, progress) : _pose;
    if (Dot(pose.rotation, _pose.rotation) < 0) pose.rotation = -pose.rotation;

    // An idle kinematic body rides on the body above it; any other has to be put back when that one has moved it.
    const bool rides = _isKinematic && !_isLimb;
    if (pose == _shownPose && (rides || _shownVersion == transform.WorldVersion())) return;
    transform.SetPose(pose);
    _shownPose = pose;
    // Read after the write, so that TakeOutsideWrites does not mistake it for someone else's.
    _shownVersion = transform.WorldVersion();
}

}  // namespace Varkel
