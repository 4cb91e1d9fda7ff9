/*
 * Drives a weapon through entry, play and exit in a frame recomputed from the parent on each
 * update, so the weapon follows a moving parent. Init must come first, as it sets the parent and
 * the weapon that the other steps use. UpdateWeaponPosition then advances the states: the two
 * timed moves ignore the input, and only play adds it to the local position.
 */
#include "hand/weapons/second_hand_module.h"

#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SecondHandModule, spawnPos, startPos, movementArea, movementSpeed, inputAcceleration, rotaionMode,
              leftRotation, rightRotation, topRotation, bottomRotation);

void SecondHandModule::Init(Transform& parent, Rigidbody& weapon) {
    // The transform overload clears _weapon, so the body has to be stored after it.
    Init(parent, weapon.GetTransform());
    _weapon = weapon;
}

void SecondHandModule::Init(Transform& parent, Transform& weapon) {
    _parentTr = parent;
    _weapon = nullptr;
    _weaponTr = weapon;
    _state = State::Entering;
    _startTime = Time::PhysicsNow();
    weapon.SetPosition(LocalToWorld(spawnPos));
}

void SecondHandModule::UpdateWeaponPosition(Vector2 input) {
    if (_state == State::Idle) return;
    const Pose space = GetLocalSpace(*_parentTr);
    if (_state == State::Playing) {
        // The input's length counts twice, once as direction and once in the speed: with speed 2,
        // acceleration 1 and an input of length 3, the weapon moves 3 * (3 * 1 + 2) = 15 units a
        // second.
        _localPos += Vector3(input * (Time::Delta() * (Length(input) * inputAcceleration + movementSpeed)), 0);
        ClampLocalPosition(_localPos);
        return UpdateWeaponPos(space, _localPos);
    }

    const bool isEntering = _state == State::Entering;
    const float progress = (Time::Now() - _startTime) / c_enterTime;
    UpdateWeaponPos(space, isEntering ? Lerp(spawnPos, startPos, progress) : Lerp(_exitStartPos, spawnPos, progress));
    // The pose for the finished move has been applied by now, so the state changes only after it.
    if (progress < 1) return;
    _state = isEntering ? State::Playing : State::Idle;
    _localPos = startPos;
}

void SecondHandModule::Exit() {
    _state = State::Exiting;
    _startTime = Time::Now();
    // Taken from where the weapon really is, so an exit that interrupts the entry begins there
    // without a jump.
    _exitStartPos =
        GetLocalSpace(*_parentTr).InverseTransformPoint(_weapon ? _weapon->Position() : _weaponTr->Position());
}

Pose SecondHandModule::GetLocalSpace(const Transform& parent) {
    return {parent.Position(), HandCharacter::FlatenRotation(parent.Rotation())};
}

void SecondHandModule::ClampLocalPosition(Vector3& local) const {
    local.x = Clamp(local.x, movementArea.x, movementArea.XMax());
    local.y = Clamp(local.y, movementArea.y, movementArea.YMax());
}

// The rates are 0 to 1 inside the area: with x from -1 to 1, a local x of 0.5 gives 0.75, three
// quarters of the way from left to right. With both axes on, the two results are mixed half and
// half.
Quaternion SecondHandModule::CalculateRotation(Vector3 local) const {
    const Vector2 rate = RateOf(local);
    const Quaternion across = LerpUnclamped(leftRotation, rightRotation, rate.x);
    const Quaternion upward = LerpUnclamped(bottomRotation, topRotation, rate.y);
    if (!Follows(RotationMode::Horizontal)) return upward;
    return Follows(RotationMode::Vertical) ? LerpUnclamped(across, upward, 0.5f) : across;
}

void SecondHandModule::UpdateWeaponPos(const Pose& space, Vector3 local) const {
    const Vector3 position = space.TransformPoint(local);
    _weapon ? _weapon->MovePosition(position) : _weaponTr->SetPosition(position);
    if (rotaionMode == RotationMode::None) return;
    const Quaternion rotation = space.rotation * CalculateRotation(local);
    _weapon ? _weapon->MoveRotation(rotation) : _weaponTr->SetRotation(rotation);
}

}  // namespace Varkel::Kolvark
