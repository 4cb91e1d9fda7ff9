#pragma once

#include <optional>
#include <span>

#include "platform/physics2d/collision_2d.h"
#include "platform/scene/transform.h"

class b2Body;

namespace Varkel {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7
};
enum class RigidbodyInterpolation2D { None, Interpolate };
enum class CollisionDetection2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };

/// A body in the x-y plane. Angles are degrees, anticlockwise. It moves its transform, and writing the transform
/// teleports it. Everything may be set while it is inactive.
class Rigidbody2D : public Component {
    VARKEL_TYPE(Rigidbody2D, Component);

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type) { Change(_bodyType, type); }
    bool IsKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    /// While false, the body, its colliders and its joints are out of the world.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated) { Change(_simulated, simulated); }
    float Mass() const { return _mass; }
    void SetMass(float mass) { Change(_mass, mass); }
    float GravityScale() const { return _gravityScale; }
    void SetGravityScale(float scale) { Change(_gravityScale, scale); }
    float Drag() const { return _drag; }
    void SetDrag(float drag) { Change(_drag, drag); }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { Change(_angularDrag, drag); }
    RigidbodyConstraints2D Constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints) { Change(_constraints, constraints); }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { _interpolation = interpolation; }
    RigidbodyInterpolation2D Interpolation() const { return _interpolation; }
    void SetCollisionDetection(CollisionDetection2D detection) { Change(_collisionDetection, detection); }
    CollisionDetection2D GetCollisionDetection() const { return _collisionDetection; }

    /// The simulated pose, which an interpolated transform lags behind. The angle counts whole turns.
    Vector2 Position() const;
    float Rotation() const;
    void SetPosition(Vector2 position) { Teleport(position, Rotation()); }
    void SetRotation(float degrees) { Teleport(Position(), degrees); }
    /// Travels there during the next step, pushing what is in the way.
    void MovePosition(Vector2 position) { _targetPosition = position; }
    void MoveRotation(float degrees) { _targetRotation = degrees; }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;
    Vector2 WorldCenterOfMass() const;
    float Inertia() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force) {
        AddForceAtPosition(force, WorldCenterOfMass(), mode);
    }
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    void WakeUp();

    /// Each fills `results` as far as it reaches and returns how many it wrote.
    int GetAttachedColliders(std::span<Ref<Collider2D>> results) const;
    int GetContacts(const ContactFilter2D& filter, std::span<ContactPoint2D> results) const;
    bool IsTouching(const ContactFilter2D& filter) const;

    void OnFieldsChanged() override;

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class World2D;

    template <class T>
    void Change(T& field, T value) {
        field = value;
        OnFieldsChanged();
    }

    void OnEnable() override;
    void OnDisable() override;

    bool Freezes(RigidbodyConstraints2D axis) const;
    void ApplyMass();
    void ReadVelocities();
    void Teleport(Vector2 position, float degrees);
    void FollowTransform() const;
    void BeforeStep(float seconds);
    void AfterStep();
    void Show(float blend);

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    bool _simulated = true;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    RigidbodyConstraints2D _constraints = RigidbodyConstraints2D::None;
    RigidbodyInterpolation2D _interpolation = RigidbodyInterpolation2D::None;
    CollisionDetection2D _collisionDetection = CollisionDetection2D::Discrete;

    b2Body* _body = nullptr;
    Vector2 _velocity;
    float _angularVelocity = 0;
    std::optional<Vector2> _targetPosition;
    std::optional<float> _targetRotation;

    // Poses as (x, y, degrees).
    mutable Vector3 _shown;       // What the transform held when last looked at; a difference is an outside write.
    mutable Vector3 _beforeStep;  // Where interpolation starts.
};

}  // namespace Varkel
