#pragma once

#include <optional>

#include "platform/physics3d/bullet/fixture.h"
#include "platform/physics3d/shape.h"
#include "platform/scene/component.h"

class btCompoundShape;
class btRigidBody;

namespace Varkel {

class Collider;
class Joint;
class PhysicsWorld;

enum class ForceMode {
    Force,           ///< Acts for one step.
    Impulse,         ///< Acts at once.
    VelocityChange,  ///< An impulse that disregards mass.
    Acceleration,    ///< A force that disregards mass.
};

enum class RigidbodyInterpolation { None, Interpolate };

/// Steps are divided finely enough for all but bullets, so most bodies need no more than `Discrete`.
enum class CollisionDetection { Discrete, Continuous };

/// World axes along or about which a body cannot move.
struct FrozenAxes {
    VARKEL_RECORD(FrozenAxes);

    bool x = false, y = false, z = false;

    static constexpr FrozenAxes All() { return {true, true, true}; }
    bool operator==(const FrozenAxes&) const = default;
};

/// Puts its object under the control of the simulation. Everything here can be changed at any time, also in contact
/// hooks and while the object is inactive; values that are not finite are ignored.
///
/// Writing the transform, or that of an ancestor, teleports the body and those nested under it, unless it is a
/// kinematic body that moves when written.
class Rigidbody : public Component {
    VARKEL_TYPE(Rigidbody, Component);

public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// The share of its speed that the body loses in a second, roughly.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag; }

    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { Change(_useGravity, useGravity); }

    /// A kinematic body goes only where it is told. Made dynamic again, it keeps the velocity of its last move.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    FrozenAxes FrozenPosition() const { return _frozenPosition; }
    void SetFrozenPosition(FrozenAxes axes) { Change(_frozenPosition, axes); }
    FrozenAxes FrozenRotation() const { return _frozenRotation; }
    void SetFrozenRotation(FrozenAxes axes) { Change(_frozenRotation, axes); }
    void SetFreezeRotation(bool frozen) { SetFrozenRotation({frozen, frozen, frozen}); }

    /// When off, the body's colliders touch nothing, raise nothing and are found by no query.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect) { Change(_detectCollisions, detect); }

    /// Interpolated, the transform moves smoothly from frame to frame, up to a step behind the body.
    RigidbodyInterpolation Interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }

    CollisionDetection GetCollisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetection detection) { Change(_collisionDetection, detection); }

    /// The simulated pose. The rotation keeps the quaternion's sign as it was given.
    const Pose& GetPose() const;
    Vector3 Position() const { return GetPose().position; }
    Quaternion Rotation() const { return GetPose().rotation; }

    /// Teleports this body alone, and calls off a move asked for before; the transform follows before the next
    /// frame's hooks.
    void SetPose(const Pose& pose);
    void SetPosition(Vector3 position) { SetPose({position, Rotation()}); }
    void SetRotation(Quaternion rotation) { SetPose({Position(), rotation}); }

    /// A kinematic body travels there during the next step, pushing and dragging others. A dynamic one teleports.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// While kinematic, a body that moves when written takes a pose written to its transform, or to an ancestor's, as
    /// the goal of `MovePosition` and `MoveRotation`: an animated lid or arm pushes what is in its way instead of
    /// appearing inside it. Until the step the body, and what is asked of it, stays where it was. The body's first pose
    /// and `SetPose` still teleport.
    bool MovesWhenWritten() const { return _movesWhenWritten; }
    void SetMovesWhenWritten(bool moves) { _movesWhenWritten = moves; }

    /// Of the centre of mass.
    Vector3 Velocity() const { return _velocity; }
    void SetVelocity(Vector3 velocity);
    /// Radians a second about world axes.
    Vector3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vector3 velocity);
    Vector3 PointVelocity(Vector3 worldPoint);

    /// Follows from the solid colliders. Along the body's axes, in world units.
    Vector3 CenterOfMass();
    Vector3 WorldCenterOfMass() { return GetPose().TransformPoint(CenterOfMass()); }

    /// Kinematic and inactive bodies ignore forces.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Pushes the nearest point of the body away from `center`, fading to nothing at `radius` (0 for no fading).
    /// `upwards` lowers the point that it seems to come from.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp() { _needsWaking = true; }

    /// The enabled colliders that belong to this body.
    std::span<Collider* const> Colliders() const { return _colliders; }

    /// Sets the body up as a link of a jointed figure. It gets at least the inertia of a ball of `gyrationRadius`,
    /// which steadies the chain, and while kinematic it stays put when the body above it moves.
    void MakeLimb(float gyrationRadius);
    /// Makes kinematic moves slide along static colliders rather than enter them, and hang back rather than tear
    /// the body's joints open.
    void SetStopsAtScenery(bool stops) { _stopsAtScenery = stops; }

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    void OnFieldsChanged() override { _needsSettings = true; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;

    template <class T>
    void Change(T& field, const T& value) {
        _needsSettings |= field != value;
        field = value;
    }

    bool TakesForces() const { return _world && !_isKinematic; }
    void RaiseGyrationRadius(float radius);
    void UpdateMassDistribution();
    Vector3 SpinFrom(Vector3 torque);
    Pose Reachable(const Pose& goal);
    /// The transform's, kept while it stands: each joint on the body, and each that hangs from it, asks in each step.
    Vector3 LossyScale() const;

    // One step, in order. `Push` returns where the centre of mass of a moving kinematic body has to go.
    void TakeOutsideWrites() const;
    std::optional<Pose> Push(float seconds);
    void PushShape();
    void PushSettings();
    void PushMotion(float seconds);
    void Pull(float seconds);
    void Show(float progress);

    // Every step passes over the bodies several times, and each pass brings their memory back in: what the steps use
    // comes first and together, what drawing uses foremost, and what is seldom read last.

    // Reading the pose first takes over whatever was written to the transform.
    mutable Pose _pose, _previousPose;
    bool _isKinematic = false;
    bool _isLimb = false;
    bool _useGravity = true;
    mutable bool _needsPlacing = true;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    bool _needsShape = true, _needsNativeShape = true, _needsSettings = true, _needsWaking = false;
    /// While set, every collider sits on the body's own transform, follows nothing outside its fields and has been
    /// refreshed at this scale version of the transform: refreshing them again changes nothing until the version
    /// moves or a collider is reshaped, attached or detached.
    std::optional<uint32_t> _settledScale;
    mutable Pose _shownPose;  ///< What the transform held at `_shownVersion`.
    mutable std::optional<uint32_t> _shownVersion;

    Vector3 _velocity = kZero, _angularVelocity = kZero;
    float _mass = 1;
    PhysicsWorld* _world = nullptr;  ///< While enabled, as is `_native`.
    std::unique_ptr<btRigidBody> _native;
    Vector3 _centerOfMass = kZero;
    mutable Vector3 _lossyScale = kOne;
    mutable std::optional<uint32_t> _lossyScaleVersion;  ///< The transform's world version that `_lossyScale` is for.
    Vector3 _acceleration = kZero, _angularAcceleration = kZero;  ///< For the next step.
    Vector3 _unitInertia = kOne;                                  ///< For a mass of 1, about the body's own axes.
    std::vector<Collider*> _colliders;
    // Written transforms set them on reading too.
    mutable std::optional<Vector3> _goalPosition;
    mutable std::optional<Quaternion> _goalRotation;
    float _drag = 0;
    float _angularDrag = 0.05f;
    FrozenAxes _frozenPosition, _frozenRotation;
    std::optional<Pose> _journey;  ///< Where the step under way takes a kinematic body.

    bool _detectCollisions = true;
    CollisionDetection _collisionDetection = CollisionDetection::Discrete;
    float _minGyrationRadius = 0;
    bool _stopsAtScenery = false;
    bool _movesWhenWritten = false;
    std::vector<Shape> _nativeShapes;               ///< Keeps alive what `_native` points at.
    std::vector<const Bullet::Fixture*> _fixtures;  ///< Of `_nativeShapes`, for the simulation.
    std::unique_ptr<btCompoundShape> _compound;
    std::vector<Joint*> _joints;  ///< Those that hold a constraint on `_native`.
    int _depth = 0;               ///< In the scene's tree.
    int _tree = 0;                ///< The top body above it, or itself, by its place among the world's tops.
};

}  // namespace Varkel
