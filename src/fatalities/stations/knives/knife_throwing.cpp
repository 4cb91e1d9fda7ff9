/*
 * Runs the tap-to-throw loop that the knife stations share; the derived station supplies the
 * knives, the aim and what a landing does. StartKnives fills a queue of hidden knives.
 * DuringFatality shows the front one, turns a fresh press into ThrowKnife and, once the hand has
 * let go, moves the knife step by step until Land is called. A new throw stays blocked while
 * isKnifeThrowing is set, and ReadyNextKnife clears it. The wheel's Update runs apart from this
 * and can end the station through _isFinished.
 */
#include "fatalities/stations/knives/knife_throwing.h"

#include <stdexcept>

#include "characters/character/body_references.h"
#include "characters/character/holdable_character.h"
#include "fatalities/props/knife.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(KnifeThrowing::HandModule, animator, secondHand, idleAnim, throwAnim);
VARKEL_FIELDS(KnifeThrowing::WheelModule, WheelCollider, wheel, wheelRotateSpeed, wheelKillEnemyRotateSpeed,
              wheelKillEnemyRotateTime, pullForce, forwardFallForce, headPos, leftArmPos, rightArmPos, leftLegPos,
              rightLegPos);
VARKEL_FIELDS(KnifeThrowing::KnifeModule, knifeRes, knifeHolder, throwingKnifeCount, throwSpeed, throwTarget,
              throwedKnifeHolder);
VARKEL_FIELDS(KnifeThrowing, handModule);

namespace {

/// A knife this near its target has struck home.
constexpr float kLanded = 0.01f;
/// Degrees a second that the kill spin gains at each frame.
constexpr float kKillSpinGain = 5;

}  // namespace

LimbPins KnifeThrowing::WheelModule::Anchors() const {
    return {.head = headPos,
            .leftArm = leftArmPos,
            .rightArm = rightArmPos,
            .leftLeg = leftLegPos,
            .rightLeg = rightLegPos,
            .pullFactor = pullForce};
}

void KnifeThrowing::WheelModule::Update(KnifeThrowing& station) {
    // The turn comes before the pinning, so anchors that ride on the wheel are read at this
    // frame's angle.
    if (_canRotate) wheel->RotateAround(wheel->Position(), wheel->Forward(), Time::Delta() * wheelRotateSpeed);
    if (_isCharacterOnWheel) PinFigure(station.Victim().bodyReferences, Anchors());
    if (!_isEnemyKillRotate) return;
    // A physics step for each frame, whatever the frame's length: at a higher frame rate the spin ends sooner.
    if (time < wheelKillEnemyRotateTime) {
        // With a physics step of 0.02 and a kill time of 1, this runs for about 50 frames and adds
        // about 250 degrees a second; the frame after that ends the station.
        time += Time::PhysicsDelta();
        wheelRotateSpeed += kKillSpinGain;
    } else {
        station._isFinished = true;
    }
}

void KnifeThrowing::KnifeModule::OnAfterDeserialize() const {
    // A tap would take a knife that is not there.
    if (throwingKnifeCount < 1) throw std::invalid_argument("a knife-throwing station needs at least one knife");
}

bool KnifeThrowing::HandModule::IsAnimationPlaying() const {
    return animator && animator->CurrentState(0).IsName(throwAnim);
}

// The knife moves only on steps where this is true, so the throw state has to stay current until
// the knife lands.
bool KnifeThrowing::HandModule::IsThrowKnife() const {
    return IsAnimationPlaying() && animator->CurrentState(0).normalizedTime > kLetGo;
}

void KnifeThrowing::StartKnives() {
    KnifeModule& knives = Knives();
    knives._throwingKnifes.clear();
    knives._previousInput = false;
    MakeKnives();
}

void KnifeThrowing::MakeKnives() {
    KnifeModule& knives = Knives();
    for (int i = 0; i < knives.throwingKnifeCount; ++i) {
        Knife& knife = Instantiate(*knives.knifeRes, knives.knifeHolder.Get());
        Bind(knife);
        knives._throwingKnifes.emplace_back(knife);
        knife.GetSceneObject().SetActive(false);
    }
}

void KnifeThrowing::ReadyNextKnife() {
    Knives().isKnifeThrowing = false;
    _isNewKnifeActive = true;
}

void KnifeThrowing::DuringFatality() {
    if (!Helper().IsActive()) return;
    KnifeModule& knives = Knives();
    if (!knives._throwingKnifes.empty() && _isNewKnifeActive && !knives.isKnifeThrowing) {
        knives._throwingKnifes.front()->GetSceneObject().SetActive(true);
        _isNewKnifeActive = false;
    }
    const bool pressed = Pressed();
    // StartKnives clears _previousInput, so a finger already down would look like a new press;
    // this flag holds it back until the finger has been lifted once.
    if (!pressed) knives._handComeWithPressReleased = true;
    if (pressed && !knives._previousInput && knives._handComeWithPressReleased && !handModule.IsAnimationPlaying()) {
        ThrowKnife();
    }
    knives._previousInput = pressed;
    if (knives.isKnifeThrowing && handModule.IsThrowKnife()) MoveKnifeToTarget();
}

void KnifeThrowing::ThrowKnife() {
    KnifeModule& knives = Knives();
    if (knives.isKnifeThrowing) return;
    handModule.animator->Play(handModule.throwAnim, 0, 0.f);
    // The target is chosen once per throw, but its pose is read at each step of the flight, so a
    // moving target is followed.
    knives.currentTarget = Aim();
    knives.currentKnife = knives._throwingKnifes.front();
    knives._throwingKnifes.erase(knives._throwingKnifes.begin());
    knives.currentKnife->isThrowed = true;
    knives.isKnifeThrowing = true;
}

void KnifeThrowing::MoveKnifeToTarget() {
    KnifeModule& knives = Knives();
    if (!knives.currentKnife || !knives.currentTarget) return;
    Knife& knife = *knives.currentKnife;
    Transform& target = *knives.currentTarget;
    Transform& flight = knife.GetTransform();
    flight.SetParent(&GetTransform());
    const float share = Time::PhysicsDelta() * knives.throwSpeed;
    // Each step covers a share of what is left, so the knife slows as it nears: at a share of 0.2,
    // a flight of 1 unit comes within 0.01 after 21 steps.
    flight.SetPosition(Lerp(flight.Position(), target.Position(), share));
    flight.SetRotation(Slerp(flight.Rotation(), target.Rotation(), share));
    if (Distance(flight.Position(), target.Position()) >= kLanded) return;

    knife.isOnWheel = true;
    // Cleared before Land, so later steps return early even though isKnifeThrowing is still set.
    knives.currentKnife = nullptr;
    knives.currentTarget = nullptr;
    Land(knife, target);
}

void KnifeThrowing::PinFigure(const CharacterBodyReferences& body, const LimbPins& anchors) {
    anchors.Hold(body, /*push=*/1);
}

}  // namespace Varkel::Kolvark
