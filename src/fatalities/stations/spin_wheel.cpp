/*
 * Straps a character to a wheel that taps speed up, then flings it off, drags it down and lets it
 * vomit and die. DuringFatality is the step that holds the body, turns the wheel, reads taps and
 * times the full speed. Once that time is up, StartThrowing hands over to a chain of timers:
 * LetThrow drags the hip, VomitToDeath plays the effects, and its last timer sets _isFinished.
 * That flag lets FinishFatality run and also bars another start.
 */
#include "fatalities/stations/spin_wheel.h"

#include "characters/character/facial_features.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "fatalities/modules/pull.h"
#include "hand/hand_character.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(SpinWheel::WheelModule, WheelCollider, wheel, handle, handHolder, ropeMat, ropeSpeedSlowerMultiple,
              wheelRotateSpeed, wheelKillEnemyRotateSpeedAcceleration, wheelKillEnemyRotateMaxSpeed,
              wheelKillEnemyRotateTime, pullForce, forwardFallForce, headPos, leftArmPos, rightArmPos, leftLegPos,
              rightLegPos);
VARKEL_FIELDS(SpinWheel::ThrowModule, draggerPosition, distanceToDown, throwDuration, timeToVomit);
VARKEL_FIELDS(SpinWheel::HandModule, secondHand);
VARKEL_FIELDS(SpinWheel, handEndPos, vomitDuration, charDragSpeed, timeToShowVomitOnGround, vibration, throwModule,
              wheelModule, handModule, throwUpEffect, dustEffect, vomitOnGroundEffect, taptapEffect);

namespace {

/// Where the vomit comes out, in front of the mouth, for the animation event.
constexpr Vector3 kInFrontOfTheMouth{0, 0, 1};

// The turn is applied in world space about the part's own forward axis, so the part rolls in place
// whatever way it faces.
void Spin(SceneObject& part, float degrees) {
    Transform& transform = part.GetTransform();
    transform.SetRotation(AngleAxis(degrees, transform.Forward()) * transform.Rotation());
}

}  // namespace

void SpinWheel::Init(const BaseComponent::InitArgs&) {
    handModule.secondHand->SetActive(false);
}

void SpinWheel::StartFatality() {
    if (_isFinished) return;
    HoldableCharacter& character = Victim();
    TakeFigure(HandAway::ShownInFlight);
    character.PlayFace(character.faceAnimationModule.angryAnim);

    // Clears what DuringFatality keeps between steps. _previousInput starts false, so a press
    // already held at the first step counts as a tap.
    wheelModule.time = 0;
    wheelModule._canRotate = true;
    wheelModule._isCharacterOnWheel = true;
    wheelModule._previousInput = false;

    Transform& crankHand = handModule.secondHand->GetTransform();
    crankHand.SetParent(wheelModule.handHolder.Get(), Keep::Local);
    crankHand.SetLocalPosition(kZero);
    handModule.secondHand->SetActive(true);
    Hand().SetHandVisible(false);
    if (taptapEffect) taptapEffect->Play();
}

void SpinWheel::DuringFatality() {
    const float step = Time::PhysicsDelta();
    WheelModule& wheel = wheelModule;
    if (wheel._isCharacterOnWheel) HoldOnWheel();
    // Degrees a second times the step: at 90 a second and a step of 0.02 seconds the wheel turns
    // 1.8 degrees.
    if (wheel._canRotate) Rotate(step * wheel.wheelRotateSpeed);

    const bool pressed = Pressed();
    // A tap counts on its first step only. The test lets a tap through at exactly the maximum, so
    // the speed can end above it: from 0, with 50 a tap and a maximum of 300, six taps reach 300,
    // a seventh gives 350, and further ones do nothing.
    if (pressed && !wheel._previousInput && wheel.wheelRotateSpeed <= wheel.wheelKillEnemyRotateMaxSpeed) {
        wheel.wheelRotateSpeed += wheel.wheelKillEnemyRotateSpeedAcceleration;
        if (vibration) vibration->Play();
    }
    wheel._previousInput = pressed;

    // The clock below runs only at full speed or above. No step here lowers the speed, so once
    // started it runs on without more taps.
    if (wheel.wheelRotateSpeed < wheel.wheelKillEnemyRotateMaxSpeed) return;
    if (taptapEffect && taptapEffect->IsActive()) taptapEffect->Stop();
    wheel.time += step;
    // Once: the step goes on running after the fling, and a second fling would stack its pushes and endings.
    if (wheel.time > wheel.wheelKillEnemyRotateTime && !_isThrowing) StartThrowing();
}

// Each part is drawn to a point one unit in front of its holder, at a speed that grows with the
// distance: with a pullForce of 10, a part 0.5 units away moves at 5 units a second. The velocity
// is overwritten at every call, so other pushes on these parts are lost while the hold lasts.
void SpinWheel::HoldOnWheel() {
    const CharacterBodyReferences& body = Victim().bodyReferences;
    const std::pair<Rigidbody*, const Transform*> holds[] = {{&body.Head(), wheelModule.headPos.Get()},
                                                             {&body.LeftLeg(), wheelModule.leftLegPos.Get()},
                                                             {&body.RightLeg(), wheelModule.rightLegPos.Get()},
                                                             {&body.Leftarm(), wheelModule.leftArmPos.Get()},
                                                             {&body.RightArm(), wheelModule.rightArmPos.Get()}};
    for (const auto& [part, holder] : holds) {
        part->SetVelocity(wheelModule.pullForce * (holder->Position() + holder->Forward() - part->Position()));
    }
}

void SpinWheel::Rotate(float degrees) {
    Spin(*wheelModule.wheel, degrees);
    Spin(*wheelModule.handle, degrees);
    Transform& holder = *wheelModule.handHolder;
    holder.SetRotation(AngleAxis(-degrees, holder.Forward()) * holder.Rotation());
    // Adds up over the whole spin: 10 degrees with a divisor of 100 shift the texture by 0.1. The
    // divisor must not be zero. FinishFatality sets the offset back to 0.
    if (wheelModule.ropeMat)
        wheelModule.ropeMat->GetMaterial().offset.x += degrees / wheelModule.ropeSpeedSlowerMultiple;
}

void SpinWheel::StartThrowing() {
    _isThrowing = true;
    ++_throws;
    HoldableCharacter& character = Victim();
    character.ragdoll->RemoveStun();
    wheelModule._canRotate = false;
    handModule.secondHand->SetActive(false);

    // Has to be cleared for the fling to work, because HoldOnWheel would replace the speed from
    // the impulses below at the next step.
    wheelModule._isCharacterOnWheel = false;
    const CharacterBodyReferences& body = character.bodyReferences;
    const Vector3 push = wheelModule.forwardFallForce * character.GetTransform().Forward();
    for (Rigidbody* part : {&body.Head(), &body.Leftarm(), &body.RightArm(), &body.LeftLeg(), &body.RightLeg()}) {
        part->AddForce(push, ForceMode::Impulse);
    }
    LetThrow();
}

void SpinWheel::LetThrow() {
    HoldableCharacter& character = Victim();
    character.ragdoll->ApplyStun(kInfinity);
    character.SetDragMode(HoldableCharacter::kCutDrag);
    // The target sinks as progress grows: with a distanceToDown of 2, halfway through it lies 1
    // unit below the dragger. When the drag is over, a second timer waits timeToVomit before the
    // vomiting starts.
    Steps().DoRoutine(
        [this, target = Ref(character)](float progress) {
            if (!target) return;
            const Vector3 to = throwModule.draggerPosition->Position();
            MoveRigidbodyToTarget(target->bodyReferences.Hip(), to - kUp * (throwModule.distanceToDown * progress));
        },
        throwModule.throwDuration,
        [this] {
            Steps().DoAction(
                [this] {
                    VomitToDeath();
                    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::KeepHelper,
                                             FatalityEndSequence::SlowDown::OnWin);
                },
                throwModule.timeToVomit);
        });
}

void SpinWheel::MoveRigidbodyToTarget(Rigidbody& body, Vector3 target) const {
    PullAtSpeed(body, target, charDragSpeed);
}

// Null when the character has no FacialFeatures or no mouth set, so callers must test the result.
Transform* SpinWheel::Mouth() const {
    const auto* face = Victim().GetComponent<FacialFeatures>();
    return face ? face->mouth.Get() : nullptr;
}

void SpinWheel::VomitToDeath() {
    HoldableCharacter& character = Victim();
    // Ends the endless stun from LetThrow, so that the idle override set next can show.
    character.ragdoll->RemoveStun();
    character.ragdoll->idleOverrideAnimation = character.animationModule.kusmaAnim;
    if (throwUpEffect) {
        if (Transform* mouth = Mouth()) {
            throwUpEffect->GetTransform().SetParent(mouth, Keep::Local);
            throwUpEffect->GetTransform().SetLocalPose({kZero, kIdentity});
        }
        throwUpEffect->Play();
        Steps().DoAction(
            [this] {
                // The mouth is looked up again because the body may have moved during the delay.
                Transform* mouth = Mouth();
                if (!vomitOnGroundEffect || !mouth) return;
                Transform& puddle = vomitOnGroundEffect->GetTransform();
                puddle.SetPosition(mouth->Position());
                // Drops the puddle to the height of its parent's origin while keeping it under the
                // mouth: a local position of (1, 1.6, 2) becomes (1, 0, 2).
                puddle.SetLocalPosition(WithY(puddle.LocalPosition(), 0));
                vomitOnGroundEffect->Play();
            },
            timeToShowVomitOnGround);
    }
    // Stands outside the effect test, so the fatality ends even when no throwUpEffect is set.
    Steps().DoAction([this] { _isFinished = true; }, vomitDuration);
}

// Plays at most once, since the flag is not lowered again here. It only shows the effect and does
// not move the fatality on.
void SpinWheel::PlayThrowUpEffect() {
    if (isThrowUpEffectPlayed || !throwUpEffect) return;
    isThrowUpEffectPlayed = true;
    Log::Info("Start Throw Up");
    if (Transform* mouth = Mouth()) {
        throwUpEffect->GetTransform().SetParent(mouth, Keep::Local);
        throwUpEffect->GetTransform().SetLocalPose({kInFrontOfTheMouth, kIdentity});
    }
    throwUpEffect->Play();
}

void SpinWheel::FinishFatality() {
    PlaceHand(handEndPos->GetPose());
    if (throwUpEffect) throwUpEffect->Stop();
    HoldableCharacter& character = Victim();
    character.ragdoll->idleOverrideAnimation = character.animationModule.idleAnim;
    character.Die();
    wheelModule.WheelCollider->SetEnabled(true);
    if (wheelModule.ropeMat) wheelModule.ropeMat->GetMaterial().offset.x = 0;
    // The player's hand stays hidden until the end sequence's time has passed; only then is it
    // shown and handed back.
    Steps().DoAction(
        [this] {
            Hand().SetHandVisible(true);
            fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                                     FatalityEndSequence::SlowDown::OnWin);
            HandBack();
        },
        fatalityEndSequence.time);
}

}  // namespace Varkel::Kolvark
