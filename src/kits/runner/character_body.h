#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Rigidbody;

/// Steers the rigid body of its object and knows whether that stands on ground.
/// It disables itself when the body falls asleep, and stops looking for ground until it is enabled again.
class CharacterBody : public Behaviour {
    VARKEL_TYPE(CharacterBody, Behaviour);

public:
    float maxSlope = 0;  ///< Degrees; only stored.
    LayerMask groundLayers = 1;
    /// How far below the body's origin ground still counts.
    float groundCheckDistance = 0.2f;

    Rigidbody& GetRigidbody() const;
    bool OnGround() const { return _onGround; }
    /// Of the last ground found; the point without its z.
    Vector3 GroundNormal() const { return _groundNormal; }
    Vector3 GroundPoint() const { return ToVector3(_groundPoint); }

    /// Pushes toward `position`, never along `up`, with the force that would take a mass of 1 there in a step.
    void MoveTo(Vector3 position, float maxForce, Vector3 up);
    /// These get there in one step.
    void MoveTo(Vector3 position);
    void MoveTo(const Pose& worldPose);
    void RotateTo(Quaternion target);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Ref<Rigidbody> _rigidbody;
    bool _onGround = false;
    Vector3 _groundNormal = kUp;
    Vector2 _groundPoint{0, 0};
};

}  // namespace Varkel
