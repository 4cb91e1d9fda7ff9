#pragma once

#include "platform/scene/transform.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

/// Brings a weapon in, lets the finger move it about a rectangle, and takes it out again.
/// Its local space is the parent's position and heading: no pitch, roll or scale.
class SecondHandModule {
    VARKEL_RECORD(SecondHandModule);

    /// Seconds that the entry takes, and the exit.
    static constexpr float c_enterTime = 0.25f;

    /// Bits: along which axes the weapon's place decides its rotation.
    enum class RotationMode { None = 0, Horizontal = 1, Vertical = 2 };
    enum class State { Idle, Entering, Playing, Exiting };

    /// Where it comes from and leaves to, and where play starts.
    Vector3 spawnPos = kZero;
    Vector3 startPos = kZero;
    /// The x and y that it may take. Neither side may be 0.
    Rect movementArea{-1, -1, 2, 2};
    /// It moves by input * (`movementSpeed` + |input| * `inputAcceleration`) a second.
    float movementSpeed = 0;
    float inputAcceleration = 0;
    RotationMode rotaionMode = RotationMode::None;
    /// At the edges of the area.
    Quaternion leftRotation = kIdentity, rightRotation = kIdentity, topRotation = kIdentity, bottomRotation = kIdentity;

    /// Starts the entry. A body is moved kinematically, a transform directly.
    void Init(Transform& parent, Rigidbody& weapon);
    void Init(Transform& parent, Transform& weapon);
    /// Nothing moves unless the owner calls this, in every frame or in every physics step.
    void UpdateWeaponPosition(Vector2 input);
    void Exit();

    State CurrentState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }
    Vector2 LocalPos() const { return Vector2(_localPos); }
    /// The same from 0 to 1 across the area.
    Vector2 LocalPosRate() const { return RateOf(_localPos); }

    static Pose GetLocalSpace(const Transform& parent);
    Vector3 LocalToWorld(Vector3 local) const { return GetLocalSpace(*_parentTr).TransformPoint(local); }
    void ClampLocalPosition(Vector3& local) const;
    Quaternion CalculateRotation(Vector3 local) const;
    /// Places the weapon at `local` in `space`.
    void UpdateWeaponPos(const Pose& space, Vector3 local) const;

private:
    Vector2 RateOf(Vector3 local) const { return (Vector2(local) - movementArea.Min()) / movementArea.Size(); }
    bool Follows(RotationMode axis) const { return (static_cast<int>(rotaionMode) & static_cast<int>(axis)) != 0; }

    Ref<Transform> _parentTr;
    Ref<Rigidbody> _weapon;
    Ref<Transform> _weaponTr;
    State _state = State::Idle;
    float _startTime = 0;
    Vector3 _localPos = kZero;
    /// Local, so that the weapon leaves with a hand that flies on.
    Vector3 _exitStartPos = kZero;
};

}  // namespace Varkel::Kolvark
