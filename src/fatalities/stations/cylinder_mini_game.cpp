/*
 * Sets the character down to dance, brings in a roller that attacks on taps, and ends once the
 * last attack has had its time. SetDown moves the hip and then calls CylinderModule::Start, which
 * opens the tap game and, after a delay, puts the Cylinder component on the roller. From there two
 * paths run side by side: Step and Attack count taps towards _isFinished, while the first
 * collision with a character leads through crushDelay to Flatten. Flatten lays the figure out and
 * starts the end sequence; the death waits for FinishFatality.
 */
#include "fatalities/stations/cylinder_mini_game.h"

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(CylinderMiniGame::HoldModule, hipTargetPos, holdTime, rotateTime);
VARKEL_FIELDS(CylinderMiniGame::CylinderModule, cylinderRef, angularVelocityFactor, crushDelay, cylinderMoveDelay,
              animator, tapEffect, vibration, attackAnimations, attackTime, attackCount);
VARKEL_FIELDS(CylinderMiniGame::Cylinder);
VARKEL_FIELDS(CylinderMiniGame, cylinderModule, holdModule, afterHandPos);

namespace {

/// Seconds between two pulses of the roller's vibration.
constexpr float kVibrationInterval = 0.25f;
/// How long the roller takes to change from one clip to the next.
constexpr float kAttackFade = 0.2f;
/// Moments of the roller's first clip, as shares of it: it lands, and it starts to roll.
constexpr float kLandsAt = 0.1f;
constexpr float kRollsAt = 0.188f;
constexpr float kHeadDragWhenFlat = 50;

bool CrossedUpward(float before, float now, float mark) {
    return before < mark && now >= mark;
}

}  // namespace

Vector3 CylinderMiniGame::HipTarget() const {
    return GetTransform().TransformPoint(holdModule.hipTargetPos);
}

void CylinderMiniGame::StartFatality() {
    if (_isFinished) return;
    TakeFigure();
    IgnoreThePress();
    SetDown();
}

void CylinderMiniGame::SetDown() {
    HoldableCharacter& victim = Victim();
    Rigidbody& hip = victim.bodyReferences.Hip();
    // Kinematic for the move, so that physics does not pull against MovePosition; the end callback
    // undoes it once the figure is in place.
    hip.SetKinematic(true);
    const Vector3 target = HipTarget();
    Steps().DoRoutine(
        [hip = Ref(hip), target](float progress) {
            // The blend starts from where the hip is now, not from where it began, so it closes in
            // faster than progress says: on a way of 10, progress 0.5 gives 5, and a following
            // 0.75 gives 8.75 rather than 7.5.
            if (hip) hip->MovePosition(Lerp(hip->Position(), target, progress));
        },
        holdModule.holdTime,
        [this, victim = Ref(victim)] {
            // Without the victim or an active helper the module is not started, so taps go on
            // being ignored.
            if (!victim || !Helper().IsActive()) return;
            victim->SwitchMode(HoldableCharacter::Mode::Busy);
            cylinderModule.Start(*this);
            victim->bodyReferences.Hip().SetKinematic(false);
            victim->ragdoll->idleOverrideAnimation = victim->animationModule.dance1;
            victim->ragdoll->SetCharacterDirection(GetTransform().Position() - HipTarget());
        });
}

void CylinderMiniGame::CylinderModule::Start(CylinderMiniGame& owner) {
    _started = true;
    // Set one full attackTime back so the first tap need not wait: started at 5 with attackTime 1
    // this is 4, and any physics time after 5 passes the test in Step.
    _lastHitTime = Time::PhysicsNow() - attackTime;
    if (tapEffect) tapEffect->Play();
    owner.Steps().DoAction(
        [this, owner = Ref(owner)] {
            if (!owner || !cylinderRef) return;
            cylinder = cylinderRef->AddComponent<Cylinder>();
            cylinder->Init(*owner, vibration.Get());
        },
        cylinderMoveDelay);
}

void CylinderMiniGame::DuringFatality() {
    cylinderModule.Step(*this, Tapped());
}

void CylinderMiniGame::CylinderModule::Step(CylinderMiniGame& owner, bool tapped) {
    // A tap while the figure is still being set down would spend an attack before the roller is there to make it.
    if (tapped && _started && Time::PhysicsNow() - _lastHitTime > attackTime && _currentAttackCount < attackCount)
        Attack(owner);
    // The landing and rolling marks belong to the roller's first clip, so the watch ends with the
    // first attack.
    if (_tapped || !animator) return;
    _prevTime = _thisTime;
    _thisTime = animator->CurrentState(0).normalizedTime;
    if (CrossedUpward(_prevTime, _thisTime, kLandsAt)) owner.Sounds(dusme).Play();
    if (CrossedUpward(_prevTime, _thisTime, kRollsAt)) owner.Sounds(yuvarlanma).Play();
}

void CylinderMiniGame::CylinderModule::Attack(CylinderMiniGame& owner) {
    // With attackCount 2 the second accepted tap gets in here; Step then refuses further taps, and
    // attackTime later the scene is marked finished.
    if (++_currentAttackCount == attackCount) {
        owner.Steps().DoAction(
            [this, owner = Ref(owner)](bool complete) {
                if (!complete || !owner) return;
                owner->_isFinished = true;
                if (tapEffect) tapEffect->Stop();
            },
            attackTime);
    }
    if (animator && !attackAnimations.empty()) {
        animator->CrossFadeSeconds(attackAnimations[_attackIndex], kAttackFade, 0);
    }
    _lastHitTime = Time::PhysicsNow();
    // Wraps, so attackCount may exceed the number of clips: with 2 clips the order is 0, 1, 0.
    if (!attackAnimations.empty()) _attackIndex = (_attackIndex + 1) % static_cast<int>(attackAnimations.size());
    owner.Sounds(woosh).Play();
    _tapped = true;
}

void CylinderMiniGame::StartEndSequence() {
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::KeepHelper,
                             FatalityEndSequence::SlowDown::OnWin);
}

void CylinderMiniGame::Flatten() {
    HoldableCharacter& victim = Victim();
    Rigidbody& hip = victim.bodyReferences.Hip();
    hip.SetKinematic(true);
    victim.bodyReferences.Head().SetAngularDrag(kHeadDragWhenFlat);
    const Vector3 angles = EulerAngles(hip.Rotation());
    hip.SetRotation(Euler(-90, angles.y, angles.z));
    const Vector3 at = hip.Position();
    // Only the height changes: the hip goes to the height of the station's origin and keeps its x
    // and z.
    hip.SetPosition({at.x, GetTransform().Position().y, at.z});
    StartEndSequence();
}

void CylinderMiniGame::FinishFatality() {
    HoldableCharacter& victim = Victim();
    victim.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/true);
    victim.bodyReferences.Head().SetKinematic(true);
    HandBack(afterHandPos ? afterHandPos->GetPose() : Hand().GetTransform().GetPose());
}

void CylinderMiniGame::Cylinder::Init(CylinderMiniGame& owner, AReusableItem* pulse) {
    miniGame = owner;
    vibration = pulse;
    animator = GetComponent<Animator>();
    if (animator) animator->SetEnabled(true);
    _lastVibrationTime = Time::PhysicsNow();
}

void CylinderMiniGame::Cylinder::OnCollisionEnter(const Collision& collision) {
    if (!miniGame) return;
    HoldableCharacter* character = HoldableCharacter::TryGetCharacter(collision.body);
    if (!character) return miniGame->StartEndSequence();
    if (Time::PhysicsNow() - _lastVibrationTime > kVibrationInterval) {
        if (vibration) vibration->Play();
        _lastVibrationTime = Time::PhysicsNow();
    }
    // Later touches may still pulse above, but the stun, the paper animation and the flattening
    // are set off once.
    if (std::exchange(_isCollided, true)) return;
    character->ragdoll->ApplyStun(kFloatMax);
    character->animationModule.PlayAnim(*character, character->animationModule.paperAnim);
    character->PlayFace(character->faceAnimationModule.sufferingAnim);
    miniGame->Steps().DoAction(
        [owner = miniGame, character = Ref(*character)] {
            // The station may have lost this character or taken another during crushDelay, and
            // Flatten works on the current Victim().
            if (owner && character && owner->Character() == character.Get()) owner->Flatten();
        },
        miniGame->cylinderModule.crushDelay);
}

}  // namespace Varkel::Kolvark
