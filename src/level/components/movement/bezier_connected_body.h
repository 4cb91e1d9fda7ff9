#pragma once

#include "level/components/movement/bezier_movement_component.h"

namespace Varkel {

/// One body on the path of a `BezierMovementComponent`.
class BezierMovementComponent::Data::ConnectedBody {
public:
    /// Places the body at the start of the path, paused.
    ConnectedBody(Data& data, Rigidbody2D* body, int bodyIndex);

    bool IsPlaying() const { return !_pause; }

    /// `factor` scales the top speed, and is negative for going backward.
    void Forward(float factor);
    void Backward(float factor);

    /// Forward or backward by the sign; 0 pauses.
    void SetDirection(float factor);

    /// Slows to a stop.
    void Stop();

    /// Stops at once.
    void Pause();

    void Reset();
    void ResetToEnd();
    void SetMaxSpeed(float speed);
    void SetDamping(float damping) { _damping = damping; }
    void SetBody(Rigidbody2D* body);

    /// Lets go of the body, at rest.
    void Release();

    float NormalizedTime() const;

    /// One physics step.
    void Step();

private:
    void Go(float factor);
    bool Walk(float distance);
    void Drive();
    void HandleEndOfRoute();
    void JumpToEnd(bool farEnd);
    void Accelerate();
    void UpdateState();
    void WrapBackwardStart();
    void Place();

    Data& _data;
    Ref<Rigidbody2D> _rb;
    int _bodyIndex;
    BezierPath3D::SegmentEnumerator _walker;
    IntendedDirection _lastIntendedDirection = IntendedDirection::None;
    PlayState _state = PlayState::Stopped;
    Vector3 _offset = kZero;
    float _maxSpeed;
    float _targetSpeed;
    float _speed = 0;
    float _direction = 1;
    float _damping;
    bool _pause = true;
};

}  // namespace Varkel
