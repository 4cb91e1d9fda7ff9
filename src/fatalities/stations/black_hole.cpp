/*
 * Runs two portals that hold a figure by the head and push it deeper while the player presses.
 * Init opens the gate and starts the pull on loose bodies; StartFatality takes the figure; NUpdate
 * turns input into a growing push, and DuringFatality moves the bodies by it. Once the push has
 * passed its maximum, `_isFinished` lets the game end, and FinishFatality resets the push and
 * keeps that flag set only for a portal that closes. The first portal drags the body to the mouth
 * and slices it; the second draws arms and legs to targets of their own.
 */
#include "fatalities/stations/black_hole.h"

#include "characters/body/character_cutter.h"
#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BlackHolePush, targetHeadPose, blackHolePose, blackHolePullRandomness, holdedVelocityFactor,
              velocityFactor, inpulsionSpeed, maxInpulsion);
VARKEL_FIELDS(BlackHole::PusherModule, vibration);
VARKEL_FIELDS(BlackHole::CutterModule, cutPose, effect, cutCooldown, effectExtraTime);
VARKEL_FIELDS(BlackHole::HoleModule, activated, hole, center, layerMask, radius, magnitude, timeToCheckAround,
              holeCollider);
VARKEL_FIELDS(BlackHole::AnimationModule, animator, open, cycle, close, closeEffect, cycleEffect);
VARKEL_FIELDS(BlackHole::HoleDestroyer, layerMask);
VARKEL_FIELDS(BlackHole, pusherModule, cutterModule, holeModule, animationModule, tapTapEffect, releaseCharacter,
              closeTheHole, killCharacter, autoComplete, autoCompleteThreshold);
VARKEL_FIELDS(BlackHoleStretch::PusherModule, targetLeftHandPose, targetRightHandPose);
VARKEL_FIELDS(BlackHoleStretch, pusherModule, animationModule, holeModule, releaseCharacter, closeTheHole,
              killCharacter);

namespace {

/// Seconds after the start before anything is sliced off.
constexpr float kCutterDelay = 0.75f;
/// The hand turns round this long before the end sequence gives it back.
constexpr float kTurnBeforeTheEnd = 0.1f;
/// Velocity that the hole adds to each loose body in each step.
constexpr float kSuck = 1;

// Takes null, so that a collider's attached body can be passed in untested. Kinematic bodies are
// left out because a velocity does not move them.
bool Loose(const Rigidbody* body, LayerMask mask) {
    return body && !body->IsKinematic() && mask.Contains(body->GetSceneObject().GetLayer());
}

/// The hold of the portals: the held body goes to the pose pushed `push` along its forward, and is turned by where it
/// is in the world against the hole's local position.
void Follow(Rigidbody& body, const Transform& station, const Pose& pose, Vector3 holeLocal, float push, float gain) {
    const Vector3 target =
        station.TransformPoint(pose.position) + station.TransformDirection(pose.rotation * kForward) * push;
    // Covers a share of the remaining distance in each step: with a gain of 10 and a step of 0.02
    // seconds, a fifth of it. A gain times step above 1 would overshoot the target.
    body.MovePosition(body.Position() + gain * (target - body.Position()) * Time::PhysicsDelta());
    const Vector3 d = holeLocal - body.Position();
    body.MoveRotation(Euler(d.z, 0, -d.x));
}

}  // namespace

void BlackHole::AnimationModule::OpenGate() const {
    if (cycleEffect) cycleEffect->Play();
    if (closeEffect) closeEffect->Stop();
    if (animator) animator->Play(open);
}

void BlackHole::AnimationModule::CloseGate() const {
    if (cycleEffect) cycleEffect->Stop();
    if (closeEffect) closeEffect->Play();
    if (animator) animator->Play(close);
}

void BlackHole::HoleModule::Step() {
    if (!activated || !hole) return;
    // BlackHole::Init turns this trigger off, so nothing is swallowed until the module is seen to
    // be active here.
    if (holeCollider) holeCollider->SetActive(true);
    const Transform& station = hole->GetTransform();
    // The last check starts at minus infinity, so the first step searches at once.
    if (Time::PhysicsNow() - _lastCheckTime > timeToCheckAround) {
        for (Collider* collider : Physics::OverlapSphere(station.TransformPoint(center), radius, layerMask)) {
            Rigidbody* body = collider->AttachedBody();
            // The search goes by the layer of the collider, Loose by that of the body's own
            // object, which may differ. A body with several colliders is found several times, and
            // a second entry would double its pull.
            if (Loose(body, layerMask) && std::ranges::count(bodies, Ref(*body)) == 0) bodies.emplace_back(body);
        }
        _lastCheckTime = Time::PhysicsNow();
    }
    const Vector3 mouth = station.TransformPoint(hole->pusherModule.blackHolePose.position);
    for (const Ref<Rigidbody>& body : bodies) {
        // Adds the same speed at whatever distance, once a step and not scaled by time: a body at
        // rest that flies straight in has gained 10 after ten steps. Bodies destroyed since they
        // were found are skipped.
        if (body) body->SetVelocity(body->Velocity() + kSuck * Normalize(mouth - body->Position()));
    }
}

void BlackHole::HoleDestroyer::OnTriggerEnter(Collider& other) {
    Rigidbody* body = other.AttachedBody();
    // The object is switched off, not destroyed, so it still exists for whoever refers to it.
    if (Loose(body, layerMask)) body->GetSceneObject().SetActive(false);
}

bool BlackHole::IsPressed() const {
    return Pressed() || _autoCompleteStarted;
}

void BlackHole::Init(const BaseComponent::InitArgs&) {
    // This pull goes on during the fatality too, unlike that of BlackHoleStretch.
    Steps().DoRoutine([this] { holeModule.Step(); });
    animationModule.OpenGate();
    if (holeModule.holeCollider) {
        // The destroyer filters by the same mask as the pull, so what is swallowed is of the
        // layers that are sucked in.
        holeModule.holeCollider->AddComponent<HoleDestroyer>().layerMask = holeModule.layerMask;
        holeModule.holeCollider->SetActive(false);
    }
}

void BlackHole::StartFatality() {
    // Still set from the last game when the portal has closed for good, so a spent station takes
    // nobody.
    if (_isFinished) return;
    // The helper takes the hand's input with the figure.
    TakeFigureByTheHead();
    if (tapTapEffect) tapTapEffect->Play();
    if (cutterModule.effect) cutterModule.effect->Stop();
    Sounds("periodic").Play();
    // CutStep does nothing until this has set the cutter. By then the figure may be gone or the
    // game over, hence the Ref and the look at the helper.
    Steps().DoAction(
        [this, target = Ref(Victim())] {
            if (!target || !Helper().IsActive()) return;
            cutterModule._cutter = CharacterCutter::GetOrCreate(*target);
            cutterModule._cutter->SwitchToCutMode(&cutterModule, /*showBones=*/false);
        },
        kCutterDelay);
}

void BlackHole::NUpdate() {
    if (Started() && HasCharacter()) GetInput();
}

void BlackHole::GetInput() {
    PusherModule& pusher = pusherModule;
    if (IsPressed()) {
        if (autoComplete && !_autoCompleteStarted &&
            pusher._currentInpulsion / pusher.maxInpulsion >= autoCompleteThreshold) {
            // From here IsPressed stays true with the finger up, so pushing and cutting both go on
            // until FinishFatality clears the flag. With a maximum of 4 and a threshold of 0.5
            // that begins at a push of 2.
            _autoCompleteStarted = true;
        }
        // Tested before the push grows, so it ends one frame after the maximum is passed: with a
        // speed of 1 and a maximum of 3, four frames bring it to 4 and the fifth finishes.
        if (pusher._currentInpulsion > pusher.maxInpulsion) {
            _isFinished = true;
        } else {
            // The flag starts the vibration and the sound once for a hold, not again in each
            // frame.
            if (!pusher._vibrate) {
                pusher._vibrate = true;
                if (pusher.vibration) pusher.vibration->Play();
                Sounds("pull").Play();
            }
            pusher._currentInpulsion += pusher.inpulsionSpeed;  // Once a frame: a faster frame rate pushes faster.
            return;
        }
    }
    // Reached when the player lets go and also when the push is complete, since the growing branch
    // returns above.
    if (pusher._vibrate) {
        pusher._vibrate = false;
        if (pusher.vibration) pusher.vibration->Stop();
        Sounds("pull").StopAll();
    }
}

void BlackHole::DuringFatality() {
    if (_isFinished) return;
    Push();
    CutStep();
}

void BlackHole::Push() {
    HoldableCharacter& character = Victim();
    Rigidbody* held = Hand().joint.ConnectedBody();
    if (held) MoveRigidbodyToTarget(*held, pusherModule.targetHeadPose);
    const Transform& station = GetTransform();
    for (const Muscle& muscle : character.ragdoll->puppet->Muscles()) {
        // The held body has just been placed by MoveRigidbodyToTarget, and a velocity toward the
        // mouth would pull it off its pose. With nothing held, the remaining muscles are all
        // dragged.
        if (muscle.body.Get() == held || !muscle.body) continue;
        const Vector3 target = station.TransformPoint(
            pusherModule.blackHolePose.position + Random().InsideUnitSphere() * pusherModule.blackHolePullRandomness);
        // The direction is normalized, so parts fly at `velocityFactor` whether near or far. The
        // random offset is drawn anew for each muscle in each step, which makes the body shake.
        muscle.body->SetVelocity(pusherModule.velocityFactor * Normalize(target - muscle.body->Position()));
    }
}

void BlackHole::MoveRigidbodyToTarget(Rigidbody& body, const Pose& pose) const {
    Follow(body, GetTransform(), pose, pusherModule.blackHolePose.position, pusherModule._currentInpulsion,
           pusherModule.holdedVelocityFactor);
}

void BlackHole::CutStep() {
    CutterModule& cutter = cutterModule;
    if (!cutter._cutter) return;
    if (IsPressed() && Time::PhysicsNow() - cutter._lastCutTime > cutter.cutCooldown) {
        const Transform& station = GetTransform();
        // The pose is in the station's space: its right is turned by the pose, then by the
        // station, to give the plane's normal in the world.
        const Vector3 normal = station.TransformDirection(cutter.cutPose.rotation * kRight);
        const bool cut =
            cutter._cutter->Cut(Plane::FromNormalAndPoint(normal, station.TransformPoint(cutter.cutPose.position)),
                                /*allowDisconnect=*/true);
        if (cutter.effect) {
            if (cut) {
                cutter.effect->Play();
            } else {
                cutter.effect->Stop();
            }
        }
        // Counted from the attempt, so a cut that met nothing waits out the cooldown too.
        cutter._lastCutTime = Time::PhysicsNow();
    } else if (cutter.effect) {
        cutter.effect->Stop();
    }
}

void BlackHole::FinishFatality() {
    // With an end sequence of 2 seconds the hand turns at 1.9, just before it is given back.
    Steps().DoAction([this] { Hand().GetTransform().SetForward(-Hand().GetTransform().Forward()); },
                     fatalityEndSequence.time - kTurnBeforeTheEnd);
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    if (killCharacter) {
        // A character that lives on has to leave cut mode, and is released under the same owner,
        // `&cutterModule`, that put it there.
        Victim().Die(/*deactivate=*/true);
    } else if (cutterModule._cutter) {
        cutterModule._cutter->SwitchToNormalMode(&cutterModule);
    }
    pusherModule._currentInpulsion = 0;
    _isFinished = false;
    if (pusherModule.vibration) pusherModule.vibration->Stop();
    if (cutterModule.effect) cutterModule.effect->Stop();
    cutterModule._cutter = nullptr;
    if (closeTheHole) animationModule.CloseGate();
    // Left true, it makes IsSpent hold and StartFatality refuse; left false, the portal can take
    // the next figure, which starts from a push of zero.
    _isFinished = closeTheHole;
    if (releaseCharacter) Hand().ReleaseObject();
    Hand().joint.SetMode(Hand(), HandCharacter::JointMode::Default);
    HandBack(GiveBack::TheHand);
    if (tapTapEffect) tapTapEffect->Stop();
    Sounds("periodic").StopAll();
    // Left set, it would make the next game push and cut by itself from its first frame.
    _autoCompleteStarted = false;
}

void BlackHoleStretch::Init(const BaseComponent::InitArgs&) {
    animationModule.OpenGate();
    // The hole's own pull rests while the station runs, so that it does not add speed to limbs
    // that MoveToTarget is placing.
    Steps().DoRoutine([this] {
        if (!Started()) holeModule.Step();
    });
}

void BlackHoleStretch::StartFatality() {
    if (_isFinished) return;
    TakeFigureByTheHead();
    _cutter = CharacterCutter::GetOrCreate(Victim());
    _cutter->SwitchToCutMode(this, /*showBones=*/false);
}

void BlackHoleStretch::NUpdate() {
    if (!Started() || !HasCharacter() || !Pressed()) return;
    if (pusherModule._currentInpulsion > pusherModule.maxInpulsion) {
        _isFinished = true;
    } else {
        // Grows by time, so the frame rate does not matter: with a speed of 2 and a maximum of 3
        // it takes about 1.5 seconds of holding.
        pusherModule._currentInpulsion += Time::Delta() * pusherModule.inpulsionSpeed;
    }
}

void BlackHoleStretch::MoveToTarget(Rigidbody& body, const Pose& pose) const {
    Follow(body, GetTransform(), pose, pusherModule.blackHolePose.position, pusherModule._currentInpulsion,
           pusherModule.holdedVelocityFactor);
    // Comes after Follow to replace the turn asked for there: stretched parts are kept unrotated.
    body.MoveRotation(kIdentity);
}

void BlackHoleStretch::DuringFatality() {
    if (_isFinished) return;
    const CharacterBodyReferences& body = Victim().bodyReferences;
    if (Rigidbody* held = Hand().joint.ConnectedBody()) MoveToTarget(*held, pusherModule.targetHeadPose);
    // As built, each arm follows the other side's target.
    MoveToTarget(body.RightArm(), pusherModule.targetLeftHandPose);
    MoveToTarget(body.Leftarm(), pusherModule.targetRightHandPose);
    // Both legs share the mouth as their target. One push moves the head, the arms and the legs,
    // each along the forward of its own pose, so they part further as it grows.
    MoveToTarget(body.RightLeg(), pusherModule.blackHolePose);
    MoveToTarget(body.LeftLeg(), pusherModule.blackHolePose);
}

void BlackHoleStretch::FinishFatality() {
    Steps().DoAction([this] { Hand().GetTransform().SetForward(-Hand().GetTransform().Forward()); },
                     fatalityEndSequence.time - kTurnBeforeTheEnd);
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::OnWin);
    if (killCharacter) Victim().Die(/*deactivate=*/true);
    pusherModule._currentInpulsion = 0;
    if (closeTheHole) animationModule.CloseGate();
    // As in BlackHole, this keeps a closed portal spent and lets an open one be used again.
    _isFinished = closeTheHole;
    if (releaseCharacter) Hand().ReleaseObject();
    Hand().joint.SetMode(Hand(), HandCharacter::JointMode::Default);
}

}  // namespace Varkel::Kolvark
