/*
 * Plays a golf scene as a chain of states that only moves forward. The hand flies to the tee and
 * lets go, and two delayed calls of NewMethod then open the tapping. Taps go through OnTap to
 * OnHit, which counts the burying hits and then fires the shot; when the head has landed, a last
 * NewMethod leads to FinishFatality. NUpdate reads the input, while timed work runs on the Steps
 * and Frames schedulers, so the flags and _currentState are what tie the parts together.
 */
#include "fatalities/stations/golf.h"

#include <array>

#include "characters/character/holdable_character.h"
#include "characters/driver/ragdoll_character.h"
#include "core/effects/a_reusable_item.h"
#include "hand/hand_character.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark::Golf {

VARKEL_FIELDS(Golf::HeadMovementModule, headFirstTargetPos, headBurriedPos, headSecondTargetPos, pullSpeed,
              _headShootYCurve, shootHeadDuration);
VARKEL_DESCRIBE(Golf) {
    VARKEL_STORE(totalHitCount, weaponCollider, stunAfterApply, weapon, handPos, riseAmount, onHitEffects, tapTapEffect,
                 vibration, weaponAnimator, weaponHitAnim, weaponShootAnim, _headMovementModule);
    VARKEL_METHODS(NewMethod);
}

namespace {

/// Seconds from the hand's arrival to its letting go, and from a call of `NewMethod` to its work.
constexpr float kLetGoDelay = 0.3f;
constexpr float kSetUpDelay = 0.5f;
/// The two calls of `NewMethod` after the hand lets go: set up at the tee, then start the burying.
constexpr std::array kSetUpCalls = {0.0f, 0.6f};

// The names are picked by the enum's number, so they must keep the order and count of
// GolfFatalityState.
const char* StateName(Golf::GolfFatalityState state) {
    constexpr const char* kNames[] = {
        "NotStarted", "MoveHeadToFirstTarget", "BuryWithHit", "WaitingForShot", "ShotToGoal", "Finished"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

void Golf::Init(const BaseComponent::InitArgs&) {
    _updating = true;
    Log::Info("Golf init.");
}

void Golf::NUpdate() {
    // Input is not read while taps are off, so _previousInput stays as it was. A press already
    // held when tapping opens therefore counts as the first tap.
    if (!_updating || !_isTapActive) return;
    const bool pressed = Pressed();
    // Only the change from up to down is a tap; holding the press gives one hit, not one each
    // frame.
    if (pressed && !_previousInput) OnTap();
    _previousInput = pressed;
}

void Golf::StartFatality() {
    if (_isFinished) return;
    Log::Info("Golf started.");
    TakeFigure(HandAway::Holding);
    GripByTheHead();
    MoveHandToFirstTarget([this] { HandMovedFirstTarget(); });
}

void Golf::MoveHandToFirstTarget(std::function<void()> onFinish) {
    Rigidbody& hand = Hand().Body();
    const Vector3 start = hand.Position();
    const Vector3 end = _headMovementModule.headFirstTargetPos->Position();
    // Gives the flight the same speed from any distance: 6 units at a pullSpeed of 3 take 2
    // seconds. The speed must be above zero.
    const float seconds = Distance(start, end) / _headMovementModule.pullSpeed;
    Steps().DoRoutine(
        [this, start, end](float progress) {
            Rigidbody& body = Hand().Body();
            body.MovePosition(start + (end - start) * progress);
            Log::Info("{} {} {}", body.Position().x, body.Position().y, body.Position().z);
            // For a flight straight up or down, or one of no length, the cross product is close to
            // zero and there is no heading to look along. The limit means the path must run
            // sideways by more than about 0.03 units in total; otherwise the hand keeps its
            // rotation.
            if (SqrLength(Cross(end - start, kUp)) > 0.001f) body.MoveRotation(LookRotation(end - start, kUp));
        },
        seconds, [onFinish = std::move(onFinish)] { onFinish(); });
}

void Golf::HandMovedFirstTarget() {
    HoldableCharacter& character = Victim();
    character.animationModule.PlayAnim(character, character.animationModule.dinoLookUp);
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    Hand().Body().SetRotation(HandCharacter::FlatenRotation(Hand().Body().Rotation()));
    Steps().DoAction([this] { StartHitSequence(); }, kLetGoDelay);
}

void Golf::StartHitSequence() {
    HoldableCharacter& character = Victim();
    Hand().ReleaseObject();
    Hand().SetHandVisible(false);
    // With the driver off and the puppet kinematic, neither animation control nor physics pulls
    // the character from the places that the scene sets for it.
    character.ragdoll->SetEnabled(false);
    character.ragdoll->puppet->SetMode(PuppetMode::Kinematic);
    // Nothing else calls it: the scene moves on by itself once the hand has let go.
    for (float delay : kSetUpCalls) Steps().DoAction([this] { NewMethod(); }, delay);
}

// Each call moves the state on by one after kSetUpDelay. Counted from the hand's release, the
// first call works at 0.5 seconds and enters MoveHeadToFirstTarget, the second at 1.1 seconds and
// enters BuryWithHit. The call after the shot enters Finished.
void Golf::NewMethod() {
    Frames().DoAction(
        [this] {
            // The character may be gone by the time the delay has passed.
            if (!HasCharacter()) return;
            HoldableCharacter& character = Victim();
            character.SwitchMode(HoldableCharacter::Mode::Busy);
            character.ragdoll->SetCharacterPosition(_headMovementModule.headFirstTargetPos->Position());
            ActivateNextState();
            Log::Info("Character BUSY SET");
        },
        kSetUpDelay);
}

void Golf::ActivateNextState() {
    if (_currentState == GolfFatalityState::Finished) return;
    // Steps through the enum by number, so the order of the enumerators is the order of the scene.
    // A new state must be placed where it is to be played.
    SetState(static_cast<GolfFatalityState>(static_cast<int>(_currentState) + 1));
}

void Golf::SetState(GolfFatalityState state) {
    if (state == _currentState) return;
    switch (state) {
        case GolfFatalityState::MoveHeadToFirstTarget:
            _isHoldHeadActive = _isHeadTargetPosUpdated = false;
            _isHeadMovementActive = _isMoveHeadToFirstTargetPosActive = true;
            break;
        case GolfFatalityState::BuryWithHit:
            if (tapTapEffect) tapTapEffect->Play();
            _isHoldHeadActive = _isHeadMovementActive = false;
            _isHitForBurryActive = _isTapActive = true;
            break;
        case GolfFatalityState::WaitingForShot:
            // Tapping itself stays on; only the meaning of a tap changes, from burying to
            // shooting.
            _isHitForBurryActive = false;
            _isHitForShootActive = true;
            break;
        case GolfFatalityState::ShotToGoal:
            _isMoveHeadToSecondTargetPosActive = true;
            _isHoldHeadActive = _isHeadTargetPosUpdated = false;
            _isHeadMovementActive = true;
            break;
        case GolfFatalityState::Finished: FinishFatality(); break;
        case GolfFatalityState::NotStarted: break;
    }
    // Set after the switch, so FinishFatality still sees the former state while it runs.
    _currentState = state;
    Log::Info("State changed to: {}", StateName(state));
}

void Golf::OnTap() {
    if (_isHitForBurryActive) {
        weaponAnimator->Play(weaponHitAnim, 0, 0.0f);
    } else if (_isHitForShootActive) {
        weaponAnimator->Play(weaponShootAnim);
    } else {
        return;
    }
    OnHit(_headMovementModule.headFirstTargetPos->Position());
}

// One tap does one thing: the hit that completes the burying switches the flags, but the shot
// needs another tap. _isHitForShootActive stays on during the flight, so the check for
// WaitingForShot is what keeps further taps from shooting again.
void Golf::OnHit(Vector3 position) {
    if (_isHitForBurryActive) {
        onHitEffects.SpawnItem(position);
        if (vibration) vibration->Play();
        ++_hitCounter;
        Log::Info("Bury hit.");
        // From the first hit on the body goes into the ground, and its colliders would push
        // against it.
        if (_hitCounter == 1) RemoveCollision();
        // Our own part of the scene: each hit drives the character further toward its buried place.
        if (HasCharacter()) {
            // The cast keeps this from being a whole-number division, which would give 0 until the
            // last hit. With 5 hits the character sinks by a fifth each time: 0.2, 0.4 and so on
            // up to 1.
            const float share = static_cast<float>(_hitCounter) / totalHitCount;
            Victim().ragdoll->SetCharacterPosition(Lerp(_headMovementModule.headFirstTargetPos->Position(),
                                                        _headMovementModule.headBurriedPos->Position(),
                                                        std::min(share, 1.0f)));
        }
        // Compared for equality after counting up, so totalHitCount must be at least 1.
        if (_hitCounter == totalHitCount) {
            _tapCounter = 0;
            CutHead();
            ActivateNextState();
            Log::Info("Character buried.");
        }
    } else if (_isHitForShootActive && _currentState == GolfFatalityState::WaitingForShot) {
        Log::Info("Shot hit.");
        ShootHead();
    }
}

void Golf::RemoveCollision() {
    if (_isCollisionRemoved || !HasCharacter()) return;
    _isCollisionRemoved = true;
    for (const Muscle& muscle : Victim().ragdoll->puppet->Muscles()) {
        for (Collider* collider : muscle.body->GetComponents<Collider>()) collider->SetEnabled(false);
    }
}

void Golf::CutHead() {
    if (auto* joint = Victim().bodyReferences.Head().GetComponent<ConfigurableJoint>()) {
        // Frees the head from the body, so that the flight does not drag the rest along.
        joint->SetAllMotions(JointMotion::Free);
    }
}

void Golf::ShootHead() {
    _shootStartTime = Time::PhysicsNow();
    SetState(GolfFatalityState::ShotToGoal);
    Log::Info("Head shot.");
    // Kept once at the shot, as FlyHead needs a fixed start while the head itself moves.
    _headStart = Victim().bodyReferences.Head().Position();
    Steps().DoRoutine([this] { FlyHead(); }, _headMovementModule.shootHeadDuration, [this] { NewMethod(); });
}

float Golf::ShootProgress() const {
    // Uses the physics clock rather than the routine's own progress. The duration must be above
    // zero, and the clamp holds the share at 1 if a step runs past the end.
    return std::clamp((Time::PhysicsNow() - _shootStartTime) / _headMovementModule.shootHeadDuration, 0.0f, 1.0f);
}

void Golf::FlyHead() {
    if (!HasCharacter()) return;
    const float progress = ShootProgress();
    const Vector3 goal = _headMovementModule.headSecondTargetPos->Position();
    Rigidbody& head = Victim().bodyReferences.Head();
    head.SetKinematic(true);
    // A straight line to the goal plus a height from the curve. With a riseAmount of 5 and a curve
    // value of 1 at half way, the head is 5 units above the middle of the line. The curve should
    // end at 0 for the head to land on the goal itself.
    head.MovePosition(Lerp(_headStart, goal, progress) +
                      kUp * (riseAmount * _headMovementModule._headShootYCurve.Evaluate(progress)));
}

void Golf::FinishFatality() {
    if (_isFinished) return;
    // Set before the rest, so that a second call returns at once and FinishCondition already
    // holds.
    _isFinished = true;
    HoldableCharacter& character = Victim();
    if (!character.IsDead()) character.Die();
    _updating = false;
    fatalityEndSequence.Init(*this, Helper(), FatalityEndSequence::AtTheEnd::ReleaseHelper,
                             FatalityEndSequence::SlowDown::Always);
    Steps().DoAction(
        [this] {
            // Shown again too, and lifted off the tee: else it would stay hidden, and low, for the rest of the level.
            HandBack(handPos->GetPose(), GiveBack::TheSight);
            Hand().SetHandVisible(true);
            Log::Info("Golf finished.");
        },
        fatalityEndSequence.time);
}

}  // namespace Varkel::Kolvark::Golf
