/*
 * Ties a grabbed body and the hand together, with the mode deciding which of the two leads. `Hold`
 * stores the holdable, its body and the gripped piece, `ApplyMode` prepares the body or the
 * spring, and `Update` then either pulls the body to the hand or moves the hand to the body.
 * `Stop` clears the grip and leaves the body dynamic.
 */
#include "hand/modules/hand_joint.h"

#include "hand/hand_character.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

/// The share of the way to its grip's rotation that a held body turns in one step.
constexpr float kTurnPerStep = 0.12f;

void Move(Rigidbody& body, const Pose& pose) {
    body.MovePosition(pose.position);
    body.MoveRotation(pose.rotation);
}

}  // namespace

VARKEL_FIELDS(HandJoint::SpringModule, springConstant, damp);
VARKEL_FIELDS(HandJoint, anchor, maxMoveSpeedMultiplayer, springModule);

void HandJoint::SpringModule::Enable(Rigidbody& body, Vector3 attachPoint) {
    if (_connected) return;
    _connected = body;
    _attachPoint = attachPoint;
}

void HandJoint::SpringModule::Update() const {
    if (!_connected) return;
    const Vector3 pull = (_attachPoint - _connected->Position()) * (springConstant * Time::Delta());
    _connected->SetVelocity(_connected->Velocity() * (1 - damp) + pull);
    _connected->SetAngularVelocity(_connected->AngularVelocity() * (1 - damp));
}

Rigidbody* HandJoint::ConnectedBody() const {
    return _rb.Get();
}

void HandJoint::Hold(HandCharacter& hand, Holdable& holdable, Rigidbody& body, const Holdable::HoldPiece& piece,
                     Mode mode) {
    if (holdable.Carrier()) return;
    _rb = body;
    _chr = holdable;
    _piece = piece;
    holdable.Holded(hand);
    _mode = mode;
    // Called directly, because `SetMode` skips a mode equal to the current one, and a newly held
    // body would then go unprepared.
    ApplyMode(hand);
}

void HandJoint::Stop() {
    springModule.Disable();
    if (_chr) _chr->Released();
    _chr = nullptr;
    _mode = Mode::Default;
    if (const Ref<Rigidbody> body = std::exchange(_rb, nullptr)) body->SetKinematic(false);
    _piece = {};
}

void HandJoint::SetMode(const HandCharacter& hand, Mode mode) {
    if (std::exchange(_mode, mode) != mode) ApplyMode(hand);
}

void HandJoint::Update(const HandCharacter& hand) {
    if (!_chr || !_rb) return;
    if (_mode == Mode::Default || _mode == Mode::FollowHoldedObjectByVisuals) return PullToHand(hand);
    Move(hand.Body(), _rb->GetPose() * _piece.holdPose);
    springModule.Update();
}

void HandJoint::ApplyMode(const HandCharacter& hand) {
    if (!_rb) return;
    if (_mode != Mode::FollowHoldedObject) _rb->SetKinematic(_mode != Mode::Spring);
    // The spring's far end is fixed where the hand is at this moment; it does not move along with
    // the hand afterwards.
    if (_mode == Mode::Spring) return springModule.Enable(*_rb, hand.Body().Position());
    springModule.Disable();
}

void HandJoint::PullToHand(const HandCharacter& hand) const {
    const Pose& handPose = hand.Body().GetPose();
    // Solves for the body rotation that, times the hold rotation, gives the hand's: the inverse of
    // what `Update` does when the hand follows.
    const Quaternion rotation = handPose.rotation * Inverse(_piece.holdPose.rotation);
    const Vector3 position =
        handPose.TransformPoint(anchor) - rotation * (_piece.holdPose.position * _piece.transform->LossyScale());
    // With a multiplier of 2, a hand speed of 5 and a step of 0.02 s, the body closes in by at
    // most 0.2 units.
    const float reach = maxMoveSpeedMultiplayer * hand.moveModule.speed * Time::Delta();
    Move(*_rb, {MoveTowards(_rb->Position(), position, reach), LerpUnclamped(_rb->Rotation(), rotation, kTurnPerStep)});
}

}  // namespace Varkel::Kolvark
