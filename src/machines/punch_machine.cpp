#include "machines/punch_machine.h"

#include "characters/character/holdable_character.h"
#include "core/effects/reusable_group.h"
#include "hand/hand_character.h"
#include "platform/base/errors.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/hinge_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PunchMachine::PunchModule, punchBodies, target, effects, amountOfForward, maxPunchCount, punchSpeed,
              releaseSpeed, punchCurve);
VARKEL_FIELDS(PunchMachine::PunchColliderListener);
VARKEL_FIELDS(PunchMachine::HoldModule, headHoldTransform, joints, connectBody, pullForce);
VARKEL_FIELDS(PunchMachine, hitSoundEffect, punchModule, holdModule, col, afterHandPos, tapTapEffect, stunAfterApply,
              keepHold, isEnabled);

namespace {

/// A fist turns back this near the end of its strike, and is at rest again this near its rest.
constexpr float kStrikeEnd = 0.2f;
constexpr float kRestReached = 0.5f;
/// The head hangs once it is this near the grip.
constexpr float kGripReached = 0.35f;
/// How fast the pulled head turns upright.
constexpr float kUprightDegreesPerSecond = 360;
/// Seconds from the kill to the helper giving the level back.
constexpr float kHandBackDelay = 1;

}  // namespace

void PunchMachine::PlayHitSoundEffect() {
    hitSoundEffect.SpawnItem(kZero, &GetTransform());
}

void PunchMachine::ColliderEnabled(bool enabled) const {
    col->SetEnabled(enabled);
}

void PunchMachine::Init(const BaseComponent::InitArgs& /*args*/) {
    punchModule.Init(*this);
    holdModule.Init(*this);
}

void PunchMachine::HangFromTheGrip(HoldableCharacter& victim) {
    victim.ragdoll->idleOverrideAnimation = 0;
    victim.ragdoll->SetEnabled(false);
    holdModule.SetCharacter(victim);
}

void PunchMachine::TakeOver() {
    HangFromTheGrip(Victim());
    // A finger still down from the flight does not punch.
    IgnoreThePress();
    tapTapEffect->Play();
}

void PunchMachine::OnDestroy() {
    HoldableCharacter::LetLimbsGo(holdModule._stretched);
    Machine::OnDestroy();
}

void PunchMachine::NUpdate() {
    if (!isEnabled || !HasCharacter()) return;
    if (Tapped()) punchModule.Punch();
}

void PunchMachine::UpdateModes() {
    holdModule.Update();
    punchModule.Update(Time::PhysicsDelta());
}

void PunchMachine::KillCharacter() {
    // The hand comes back at once, turned round, but the level stays the machine's a moment longer.
    SetHandActive(true);
    PlaceHand(TurnedBack(afterHandPos->Position()));
    Steps().DoAction([this] { HandBack(); }, kHandBackDelay);
    HoldableCharacter& victim = Victim();
    victim.Damage(1);
    LetGo(stunAfterApply);
    ForgetCharacter();
    tapTapEffect->Stop();
    isEnabled = false;
    if (!keepHold) holdModule.RemoveCharacter();
}

void PunchMachine::PunchModule::Init(PunchMachine& owner) {
    // With one fist the draw of the next one would never end.
    if (punchBodies.size() < 2) throw ArgumentError("PunchMachine needs at least two fists");
    _punchMachine = &owner;
    for (size_t i = 0; i < punchBodies.size(); ++i) {
        SceneObject& fist = punchBodies[i]->GetSceneObject();
        auto* listener = fist.GetComponent<PunchColliderListener>();
        if (!listener) listener = &fist.AddComponent<PunchColliderListener>();
        listener->Bind(*this, static_cast<int>(i));
    }
}

void PunchMachine::PunchModule::Punch() {
    if (_isPunching || isFinished) return;
    const int count = static_cast<int>(punchBodies.size());
    int index = _lastPunch;
    while (index == _lastPunch) index = Random().Range(0, count);
    _lastPunch = index;
    _punchBasePos = punchBodies[index]->Position();
    _punchTargetPos = _punchBasePos + amountOfForward * Normalize(target->Position() - _punchBasePos);
    _punchStartTime = Time::Now();
    _isPunching = true;
    _isReleasing = false;
    didItDamage = false;
}

void PunchMachine::PunchModule::Update(float deltaTime) {
    if (!_isPunching) return;
    Rigidbody& fist = *punchBodies[_lastPunch];
    if (!_isReleasing) {
        const float step = punchSpeed * deltaTime * punchCurve.Evaluate(Time::Now() - _punchStartTime);
        fist.MovePosition(MoveTowards(fist.Position(), _punchTargetPos, step));
        if (Distance(fist.Position(), _punchTargetPos) < kStrikeEnd) _isReleasing = true;
        return;
    }
    fist.MovePosition(MoveTowards(fist.Position(), _punchBasePos, punchSpeed * deltaTime));
    if (Distance(fist.Position(), _punchBasePos) >= kRestReached) return;
    _isPunching = false;
    if (isFinished) _punchMachine->KillCharacter();
}

void PunchMachine::PunchModule::OnPunchCollision(int index, const Collision& contact) {
    if (didItDamage || !_isPunching || _isReleasing || index != _lastPunch) return;
    if (effects && !contact.contacts.empty()) {
        for (const Ref<AReusableItem>& item : effects->items) {
            item->GetTransform().SetPosition(contact.contacts.front().point);
        }
        effects->Play();
    }
    didItDamage = true;
    _punchMachine->PlayHitSoundEffect();
    if (++_punchCount == maxPunchCount) {
        _punchCount = 0;
        isFinished = true;
        _punchMachine->FinishingPunch();
    }
}

void PunchMachine::PunchColliderListener::OnCollisionEnter(const Collision& collision) {
    if (_punchModule && collision.body) _punchModule->OnPunchCollision(_index, collision);
}

void PunchMachine::HoldModule::SetCharacter(HoldableCharacter& character) {
    _chr = character;
    _hasJoint = false;
    _reachingGrip = false;
    punchMachine->ColliderEnabled(false);
    character.bodyReferences.Head().SetKinematic(true);
    HoldableCharacter::HoldLimbsOf(_stretched, character);
    JointActive(false);
}

void PunchMachine::HoldModule::Update() {
    if (_hasJoint || !_chr) return;
    Rigidbody& head = _chr->bodyReferences.Head();
    if (_reachingGrip) return Hang(head);
    const Pose grip = headHoldTransform->GetPose();
    const Vector3 toGrip = grip.position - head.Position();
    if (Length(toGrip) < kGripReached) {
        // The last stretch is a kinematic move like the rest of the way: placing the head there would leave the body
        // behind and tear the neck open.
        head.MovePosition(grip.position);
        head.MoveRotation(grip.rotation);
        _reachingGrip = true;
        return;
    }
    head.MovePosition(head.Position() + Normalize(toGrip) * pullForce * Time::PhysicsDelta());
    // The head comes upright on the way, so that the body hangs below it and not out to the side as it was carried.
    head.MoveRotation(RotateTowards(head.Rotation(), grip.rotation, kUprightDegreesPerSecond * Time::PhysicsDelta()));
}

void PunchMachine::HoldModule::Hang(Rigidbody& head) {
    _hasJoint = true;
    _reachingGrip = false;
    head.SetKinematic(false);
    HoldableCharacter::LetLimbsGo(_stretched);
    head.GetSceneObject().AddComponent<HingeJoint>().SetConnectedBody(connectBody.Get());
    punchMachine->ColliderEnabled(true);
    JointActive(true);
}

void PunchMachine::HoldModule::JointActive(bool active) const {
    for (const Ref<HingeJoint>& joint : joints) joint->Body()->SetKinematic(!active);
}

void PunchMachine::HoldModule::RemoveCharacter() {
    HoldableCharacter::LetLimbsGo(_stretched);
    _reachingGrip = false;
    if (!_chr) return;
    Rigidbody& head = _chr->bodyReferences.Head();
    if (auto* hinge = head.GetSceneObject().GetComponent<HingeJoint>()) hinge->Destroy();
    head.SetKinematic(false);
}

}  // namespace Varkel::Kolvark
