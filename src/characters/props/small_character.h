#pragma once

#include "platform/animation/animator_id.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace Varkel {
class Animator;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A critter that runs about by itself on ground tagged "Carnival".
class SmallCharacter : public Behaviour {
    VARKEL_TYPE(SmallCharacter, Behaviour);

    bool isRunning = false;
    /// The least and the most seconds of one straight stretch.
    Vector2 patrolTimeRange{0, 0};
    Vector2 speedRange{0, 0};
    /// What blocks its way.
    LayerMask layerMask;
    float checkDistance = 0;
    float downwardCheckDistance = 0;
    Ref<Animator> animator;
    AnimatorId runAnim;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void UpdateDirection();
    bool CheckDirection(Vector3 direction) const;
    void FindAWay();
    void SetOff(Vector3 direction);

    Ref<Rigidbody> _rigidbody;
    Vector3 _direction = kForward;
    float _speed = 0;
    float _lastTimeUpdated = 0;
    float _patrolDuration = 0;
};

}  // namespace Varkel::Kolvark
