/*
 * Takes a bottle through three blows: whole, it is smashed on one character; broken, it stabs
 * another; and after a flight its neck is thrown at the tracked character's head. `_state` runs
 * through Stand, Whole, Broken, Throwing and Throwed. The detector starts the first two blows
 * through Attack. FUpdate watches the animator to time the smash, the stab effect and the throw,
 * while Stab, the scream and the ends of the mini games run on timers. These steps share
 * `_trackingCharacter` as their victim.
 */
#include "fatalities/props/broken_bottle.h"

#include "characters/character/holdable_character.h"
#include "core/effects/particle_effect.h"
#include "core/scheduling/routine_manager.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BrokenBottleHelper, secondHandAnimator, hold, idle);
VARKEL_FIELDS(BrokenBottle::TargetDetector);
VARKEL_FIELDS(BrokenBottle, characterDetector, carriedBottle, standingPose, secondHand, standingBoxCollider,
              brokenBottleHelper, wholeBottle, bottomOfBottle, topOfBottle, topOfBottleModel, anim, hitting, stabbing,
              throwing, crushedAnimPercentage, throwAnimPercentage, stabbingAnimPercentage, breakingEffect,
              stabbedEffect, throwedEffect, escapingDuration, throwingSpeed, hittingMiniGameDuration,
              stabbingMiniGameDuration, afterThrowingMiniGameDuration);

namespace {

// IsPast compares the animator's state with these names. What `hitting`, `throwing` and `stabbing`
// play must lead to states called so, or the smash, the throw and the stab effect do not come.
const AnimatorId kHittingState("hitting");
const AnimatorId kThrowState("broken-bottle-throw");
const AnimatorId kStabbingState("stabbing");
/// Seconds from the stab to the victim's flight.
constexpr float kScream = 0.5f;
/// How near the victim's head the thrown neck strikes, and how it spins on the way, in degrees a step.
constexpr float kStrikes = 1;
constexpr float kSpin = -30;

}  // namespace

void BrokenBottle::TargetDetector::OnTriggerEnter(Collider& other) {
    // The detector's own list is served first, since Flee goes through it. A character may enter
    // with more than one body; Attack ignores the one that it already tracks.
    Detector.OnTriggerEnter(other);
    if (HoldableCharacter* character = HoldableCharacter::TryGetPiece(other.AttachedBody()))
        _bottle->Attack(*character);
}

void BrokenBottle::Init(const BaseComponent::InitArgs&) {
    _state = State::Stand;
    Steps().DoRoutine([this] { FUpdate(); });
    // Added once, however often Init runs. A second detector would report each contact twice.
    if (!_detector) {
        _detector = characterDetector->GetSceneObject().AddComponent<TargetDetector>();
        _detector->Init(*this);
    }
    _rigidbody = GetComponent<Rigidbody>();
    ShowStanding(true);
    wholeBottle->SetActive(true);
    topOfBottle->SetActive(false);
    bottomOfBottle->SetActive(false);
}

void BrokenBottle::ShowStanding(bool standing) const {
    standingPose->SetActive(standing);
    carriedBottle->SetActive(!standing);
    standingBoxCollider->SetEnabled(standing);
}

void BrokenBottle::Holded(HandCharacter& hand) {
    StationProp::Holded(hand);
    _hand = hand;
    hand.SetHandVisible(false);
    secondHand->SetActive(true);
    ShowStanding(false);
    _state = State::Whole;
    // Attack turns down every contact until this is set, so a standing bottle strikes nobody.
    _isHolding = true;
}

// Leaves `_state` as it is: a broken bottle that is let go stays broken.
void BrokenBottle::Released() {
    StationProp::Released();
    _isHolding = false;
    if (_hand) _hand->SetHandVisible(true);
    secondHand->SetActive(false);
}

void BrokenBottle::Attack(HoldableCharacter& character) {
    if (!_isHolding || &character == _trackingCharacter.Get() || _state == State::Throwed) return;
    // A victim that another takes the place of is let go, rather than left busy for good.
    if (HoldableCharacter* replaced = _trackingCharacter.Get();
        replaced && !replaced->IsDead() && replaced->CurrentMode() == HoldableCharacter::Mode::Busy) {
        replaced->SwitchMode(HoldableCharacter::Mode::Normal);
    }
    // Set even when no new blow starts. In Throwing, the neck then heads for this character.
    _trackingCharacter = character;
    if (_state != State::Whole && _state != State::Broken) return;
    Helper().SetActive(*this, true);
    character.SwitchMode(HoldableCharacter::Mode::Busy);
    anim->Play(_state == State::Whole ? hitting : stabbing, 0, 0.f);
    _isTrackingCharBody = true;
    // Only the stab runs on a timer. For the smash, FUpdate waits for the animation.
    if (_state == State::Broken) Frames().DoAction([this] { Stab(); }, stabbingMiniGameDuration);
}

bool BrokenBottle::IsPast(AnimatorId state, float share) const {
    // The name check keeps the time of another state from counting. With a share of 0.4, a state
    // one second long passes at a normalized time of 0.4, and one of two seconds at 0.8.
    const AnimatorStateInfo info = anim->CurrentState(0);
    // The normalized time against the length in seconds: for a state one second long, the plain share.
    return info.IsName(state) && info.normalizedTime > info.length * share;
}

void BrokenBottle::FUpdate() {
    if (_state == State::Throwed) return;
    Track();
    // One state is handled in a step, so Flee has its first turn in the step after Smash.
    switch (_state) {
        case State::Whole:
            if (IsPast(kHittingState, crushedAnimPercentage)) Smash();
            break;
        case State::Broken: Flee(); break;
        case State::Throwing: ThrowTheNeck(); break;
        default: break;
    }
}

void BrokenBottle::Track() {
    if (!_isTrackingCharBody || !_trackingCharacter) return;
    // While a blow is being struck the bottle follows the head as it moves. In Throwing it keeps
    // to the last point.
    if (_state == State::Whole || _state == State::Broken) {
        _targetPosition = _trackingCharacter->bodyReferences.Head().Position();
    }
    // The bottle closes in no faster than the hand moves. Without a hand the reach is 0, and it
    // stays where it is.
    const float reach = (_hand ? _hand->moveModule.speed : 0) * Time::PhysicsDelta();
    GetTransform().SetPosition(MoveTowards(GetTransform().Position(), _targetPosition, reach));
}

void BrokenBottle::Smash() {
    _state = State::Broken;
    // Stops Track from pulling the bottle to the dead victim, until the next Attack.
    _isTrackingCharBody = false;
    wholeBottle->SetActive(false);
    topOfBottle->SetActive(true);
    if (breakingEffect) breakingEffect->Play();
    _trackingCharacter->Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    Frames().DoAction(
        [this](bool completed) {
            if (completed) Helper().SetActive(*this, false);
        },
        hittingMiniGameDuration);
}

void BrokenBottle::Stab() {
    HoldableCharacter& victim = *_trackingCharacter;
    victim.SwitchMode(HoldableCharacter::Mode::Normal);
    victim.animationModule.PlayAnim(victim, victim.animationModule.brokenBottleScream);
    // The victim is captured by itself, because Attack may track another one during the scream. It
    // is checked first, as it may be gone by then.
    Frames().DoAction(
        [this, stabbed = Ref<HoldableCharacter>(victim)] {
            if (!stabbed) return;
            HoldableCharacter& victim = *stabbed;
            victim.ragdoll->SetEnabled(true);
            // Kept for Hit, which puts it back.
            defaultRunAnim = victim.ragdoll->runAnimation;
            victim.ragdoll->runAnimation = victim.animationModule.brokenBottleRun;
            victim.PlayFace(victim.faceAnimationModule.brokenBottleRun);
            // Opens the first part of Flee, which reads the start time and the position set along
            // with it.
            _isStartFleeing = true;
            _fleeStartTime = Time::Now();
            _isTrackingCharBody = false;
            _stabbedPosition = GetTransform().Position();
        },
        kScream);
}

void BrokenBottle::Flee() {
    if (_isStartFleeing) {
        // Moves the point to flee from one unit a step against the bottle's forward direction; 50
        // steps on one heading put it 50 units back. Each character in the detector's list gets
        // it, not just the stabbed one.
        _stabbedPosition -= GetTransform().Forward();
        for (HoldableCharacter& character : _detector->Detector) {
            CharacterDetectorT<PuppetRunAwayBehaviour>::Of(character).UpdateTarget(_stabbedPosition);
        }
        if (Time::Now() - _fleeStartTime > escapingDuration) {
            anim->Play(throwing, 0, 0.f);
            _state = State::Throwing;
        }
    }
    // Kept apart from the flight, since the effect follows the stabbing animation and may be due
    // before the flight begins. The flag lets it play once.
    if (!_isStabbingEffectStart && IsPast(kStabbingState, stabbingAnimPercentage)) {
        _isStabbingEffectStart = true;
        if (stabbedEffect) stabbedEffect->Play();
    }
}

void BrokenBottle::ThrowTheNeck() {
    // The neck stays in the hand until the animation is far enough. The flag then skips that test
    // in later steps, whatever state the animator is in.
    if (!isThrowed) {
        if (!IsPast(kThrowState, throwAnimPercentage)) return;
        isThrowed = true;
        brokenBottleHelper->secondHandAnimator->Play(brokenBottleHelper->idle);
    }
    if (isThrowingHit) return;
    Transform& neck = topOfBottle->GetTransform();
    // Read in each step, so the neck follows a head on the move. A throwing speed of 20 at 0.02
    // seconds a step brings it 0.4 nearer each time.
    const Vector3 head = _trackingCharacter->bodyReferences.Head().Position();
    neck.SetPosition(MoveTowards(neck.Position(), head, throwingSpeed * Time::PhysicsDelta()));
    // Twelve steps make a full turn.
    neck.Rotate(AngleAxis(kSpin, kForward));
    if (Distance(neck.Position(), head) < kStrikes) Hit();
}

void BrokenBottle::Hit() {
    // Both FUpdate and Attack stop at this state, so the neck strikes once and no new victim is
    // taken.
    _state = State::Throwed;
    isThrowingHit = true;
    if (throwedEffect) throwedEffect->Play();
    topOfBottleModel->SetActive(false);
    // Only the model vanishes at once; `topOfBottle` stays active for as long as the first effect
    // lasts. With no effect the delay is 0.
    const float shown = throwedEffect && !throwedEffect->effects.empty() ? throwedEffect->effects[0]->duration : 0;
    Frames().DoAction([this] { topOfBottle->SetActive(false); }, shown);
    HoldableCharacter& victim = *_trackingCharacter;
    victim.ragdoll->runAnimation = defaultRunAnim;
    victim.SwitchMode(HoldableCharacter::Mode::Busy);
    victim.animationModule.PlayAnim(victim, victim.animationModule.brokenBottleDead);
    victim.Die(/*deactivate=*/false, /*changeColor=*/true, /*keepState=*/false);
    Frames().DoAction(
        [this](bool completed) {
            // The hand keeps the bottle until this pause is over, and lets go only after the
            // helper is switched off.
            if (!completed) return;
            Helper().SetActive(*this, false);
            if (_hand) _hand->ReleaseObject();
        },
        afterThrowingMiniGameDuration);
}

}  // namespace Varkel::Kolvark
