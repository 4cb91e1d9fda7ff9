/*
 * Moves one body along the path by walking a point over the segments and steering the body after
 * it. Orders such as `Forward` and `Stop` mostly set a target speed, and `Go` makes sure the
 * component's routine runs. Each `Step` walks by the current speed, drives the body or handles the
 * end of the path, and only then moves the speed toward its target. `_state` follows the actual
 * speed, while `_lastIntendedDirection` follows the last order, and the two can differ while a
 * body turns round.
 */
#include "level/components/movement/bezier_connected_body.h"

#include "level/components/movement/steering.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Varkel {

using ConnectedBody = BezierMovementComponent::Data::ConnectedBody;

// The walker is made on `_path`, so the component has to have built that world-space path before.
ConnectedBody::ConnectedBody(Data& data, Rigidbody2D* body, int bodyIndex)
    : _data(data),
      _rb(body),
      _bodyIndex(bodyIndex),
      _walker(data._path.GetEnumerator(0)),
      _maxSpeed(data.maxSpeed),
      _targetSpeed(data.maxSpeed),
      _damping(data.damping) {
    Reset();
}

void ConnectedBody::Forward(float factor) {
    // In this mode each order begins a new run, at rest, from the end of the path that suits the
    // direction.
    if (_data.mode == Mode::ResetOnFinish) {
        _speed = 0;
        _walker.Reset();
    }
    Go(factor);
}

void ConnectedBody::Backward(float factor) {
    if (_data.mode == Mode::ResetOnFinish) {
        _speed = 0;
        _walker.RollForth();
    }
    WrapBackwardStart();
    Go(factor);
}

void ConnectedBody::SetDirection(float factor) {
    if (factor > 0) return Forward(factor);
    if (factor < 0) return Backward(factor);
    Pause();
}

void ConnectedBody::Stop() {
    // This state keeps `Accelerate` from calling `UpdateState`, so the stop is still known when
    // the speed gets to 0.
    _state = PlayState::Stopping;
    _targetSpeed = 0;
}

void ConnectedBody::Pause() {
    _targetSpeed = _speed = 0;
    if (_rb) Halt(*_rb);
    _lastIntendedDirection = IntendedDirection::None;
    _pause = true;
}

// Speed and pause are left alone, so a body that is playing goes on from the start.
void ConnectedBody::Reset() {
    _walker.Reset();
    _walker.MoveForward(0);
    Place();
}

void ConnectedBody::ResetToEnd() {
    _walker.RollForth();
    Place();
}

// Keeps the factor of the last order: after `Backward(-0.5f)`, a top speed of 4 gives a target of
// -2.
void ConnectedBody::SetMaxSpeed(float speed) {
    _maxSpeed = speed;
    _targetSpeed = _direction * speed;
}

void ConnectedBody::SetBody(Rigidbody2D* body) {
    _rb = body;
    const BezierPath3D& path = _data._path;
    if (_walker.Current().index >= path.Points().Count() - (path.closed ? 1 : 0)) _walker.RollForth();
    Place();
}

void ConnectedBody::Release() {
    if (_rb) _rb->SetVelocity({0, 0});
    _rb = nullptr;
}

float ConnectedBody::NormalizedTime() const {
    const auto [index, progress] = _walker.Current();
    return (progress + static_cast<float>(index)) / static_cast<float>(_data._path.Points().Count());
}

void ConnectedBody::Step() {
    if (Walk(_speed * Time::PhysicsDelta())) {
        Drive();
    } else {
        // Fires before the end is handled, so an order given in answer to the output is seen there
        // as `turningBack`.
        _data.Fire(_state == PlayState::Forward ? kReachedEnd : kReachedStart, _bodyIndex);
        HandleEndOfRoute();
    }
    Accelerate();
}

void ConnectedBody::Go(float factor) {
    _direction = factor;
    _targetSpeed = _maxSpeed * factor;
    _lastIntendedDirection = factor >= 0 ? IntendedDirection::Forward : IntendedDirection::Backward;
    // Uses the actual speed, so a body still rolling forward stays `Forward` after an order to go
    // back, until its speed has changed sign.
    UpdateState();
    _pause = false;
    _data.EnsureRoutine();
}

bool ConnectedBody::Walk(float distance) {
    // A distance of 0 has no sign, so the last order decides. This happens in the first step from
    // rest, which walks nothing and sets the speed for the next one.
    const bool forward = distance == 0 ? _lastIntendedDirection == IntendedDirection::Forward : distance > 0;
    return forward ? _walker.MoveForward(distance) : _walker.MoveBackward(std::abs(distance));
}

void ConnectedBody::Drive() {
    if (!_rb) return;
    const Vector2 target = ToVector2(_walker.CurrentPoint() + _offset);
    SteerTo(*_rb, target);
    if (!_data.applyRotation || _speed == 0) return;
    const float offset = _speed > 0 ? _data.forwardAngleOffset : _data.backwardAngleOffset;
    // Turns by the shortest way from the present rotation, toward the walked point as seen from
    // the body.
    SteerBy(*_rb, DeltaAngle(_rb->Rotation(), Heading(target - _rb->Position()) + offset));
}

void ConnectedBody::HandleEndOfRoute() {
    const bool forward = _state == PlayState::Forward;
    // Relies on the enum values: `Forward` (1) is the negative of the intended `Backward` (-1).
    // `Stopping` (2) matches no direction.
    const bool turningBack = static_cast<int>(_state) == -static_cast<int>(_lastIntendedDirection);
    switch (_data.mode) {
        case Mode::Normal:
            _speed = 0;
            // An order to turn back has already set a new target speed, which `Stop` would wipe
            // out.
            if (!turningBack) Stop();
            break;
        case Mode::Loop:
            if (_data._path.closed) {
                if (_speed != 0) JumpToEnd(_speed < 0);
            } else {
                _speed = 0;
                if (forward || _state == PlayState::Backward) SetDirection(-_direction);
            }
            break;
        case Mode::ContinueFromEnd: {
            const BezierPath3D& path = _data._path;
            // The last segment of an open path begins at the last point but one. A path from (0,
            // 0) to (4, 1) shifts by (4, 1) at its end, so the next round begins where this one
            // finished.
            const Vector3 span = path.Evaluate(path.Points().Count() - 2, 1) - path.Evaluate(0, 0);
            _offset += forward ? span : -span;
            JumpToEnd(!forward);
            break;
        }
        case Mode::ResetOnFinish:
            if (!turningBack) _speed = 0;
            JumpToEnd(!forward);
            break;
    }
}

void ConnectedBody::JumpToEnd(bool farEnd) {
    farEnd ? _walker.RollForth() : _walker.Reset();
}

void ConnectedBody::Accelerate() {
    if (_speed != _targetSpeed) {
        // With damping 2 and a step of 0.02 s, the speed changes by at most 0.04 a step, so going
        // from 3 to 0 takes about 75 steps. Infinite damping gets there in one.
        _speed = MoveTowards(_speed, _targetSpeed, _damping * Time::PhysicsDelta());
        if (_state != PlayState::Stopping) UpdateState();
    }
    if (_state == PlayState::Stopping && _speed == 0) {
        _state = PlayState::Stopped;
        Pause();
    }
}

void ConnectedBody::UpdateState() {
    _state = _speed == 0 ? PlayState::Stopped : _speed > 0 ? PlayState::Forward : PlayState::Backward;
    if (_state == PlayState::Backward) WrapBackwardStart();
}

// The start of a closed path is also its end, so there is somewhere to go back to.
void ConnectedBody::WrapBackwardStart() {
    const auto [index, progress] = _walker.Current();
    if (_data.mode == Mode::Normal && _data._path.closed && index == 0 && progress == 0) _walker.RollForth();
}

void ConnectedBody::Place() {
    if (_rb) _rb->GetTransform().SetPosition(_walker.CurrentPoint());
}

}  // namespace Varkel
