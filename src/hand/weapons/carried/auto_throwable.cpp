/*
 * Runs a bomb that waits in the level, is picked up by a free hand and throws itself at a
 * character it touches. Take starts the carrying, HandleTriggerEnter hands the touched character
 * to ThrowModule, and Throw starts a routine that waits for the wind-up, lets the body go and ends
 * the weapon. During the throw the hand takes no input and a hold filter is in force. That filter
 * refers to the weapon, so CleanUp has to remove it before the weapon goes.
 */
#include "hand/weapons/carried/auto_throwable.h"

#include "characters/ai/holdable_character_ai.h"
#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "hand/skins/second_hand_skin_manager.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"
#include "platform/services/grindle.h"
#include "visuals/effects/effect_player.h"
#include "visuals/scene/rotate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(AutoThrowable, remote_active, active, animator, throwAnimation, idleAnimation, throwModule);
VARKEL_FIELDS(AutoThrowable::ThrowModule, preAnimDuration, animDuration, throwBody, projectileSpeed, hitEffect,
              hitForceMultiplayer, angularSpeed);

/// Shared by the flight's callbacks, so that the bomb flies on and lands whether or not the weapon is still there.
struct AutoThrowable::ThrowModule::Flight {
    Ref<Transform> body;
    Ref<HoldableCharacter> target;
    ReusableReference hitEffect;
    float hitForceMultiplayer = 1;
    float angularSpeed = 0;
    Vector3 start = kZero;
    /// Where the head was last seen, for a target that has gone meanwhile.
    Vector3 end = kZero;
    // In seconds, fixed at launch; a target that moves away makes the bomb faster, not later.
    float time = 0;
    float startUpVelocity = 0;
    // Speed over the latest step, which Finish turns into the impulse of the hit.
    Vector3 velocity = kZero;

    Vector3 TargetPosition() {
        if (target) end = target->bodyReferences.Head().WorldCenterOfMass();
        return end;
    }
    void Update(float progress);
    void Finish(bool complete);
};

void AutoThrowable::OnCreate() {
    BaseCarryWeapon::OnCreate();
    // Keeps body contacts from starting a throw before there is a hand to throw with.
    if (bodyCollider.collider) bodyCollider.collider->SetEnabled(false);
    if (!remote_active.empty()) active = Grindle::GetRemoteBool(remote_active, active);
    if (!active) SetEnabled(true);  // So that its first frame comes, and takes it out of the level.
}

void AutoThrowable::OnFirstFrame() {
    if (!active) GetSceneObject().SetActive(false);
}

void AutoThrowable::Init(HandCharacter& hand) {
    BaseCarryWeapon::Init(hand);
    if (!hands.empty()) hands[0]->SetAnimation(hand.animationModule.holdbombAnim);
}

/// The pickup trigger on its own object, which hears contacts also while the weapon is disabled.
void AutoThrowable::OnTriggerEnter(Collider& other) {
    // The first two tests refuse a bomb already taken or switched off; the next line refuses a
    // hand that is dead, busy or already holding something.
    if (_initiated || !active || other.IsTrigger()) return;
    HandCharacter* hand = HandCharacter::TryGet(other);
    if (!hand || !hand->IsALive() || hand->IsBusy() || hand->joint.Holded()) return;
    Take(*hand);
}

void AutoThrowable::Take(HandCharacter& hand) {
    // Set before anything else, so that another collider of the same hand cannot take the bomb
    // twice.
    _initiated = true;
    // The qualified call goes past this class's own Init, and so past its change to hands[0].
    BaseCarryWeapon::Init(hand);
    if (animator) animator->Play(idleAnimation);
    hand.animationModule.OverrideIdleAnim(hand.animationModule.holdbombAnim);
    if (auto* shine = GetComponent<EffectPlayer>()) shine->Stop();
    if (auto* spin = GetComponent<RotateAroundYourself>()) spin->SetEnabled(false);
}

void AutoThrowable::OnPhysicsStep() {
    if (!HasHand()) return;  // A bomb switched off runs until its first frame takes it away.
    BaseCarryWeapon::OnPhysicsStep();
    // Grabbing anything else lets the bomb go; it stays where it is left, to be taken again.
    if (weaponMovement.IsPlaying() && Hand().joint.Holded()) Finish(AfterExit::Disable);
}

void AutoThrowable::HandleTriggerEnter(BodyCollider& /*sender*/, Collider& other) {
    if (other.IsTrigger()) return;
    if (HoldableCharacter* character = HoldableCharacter::TryGetCharacter(other.AttachedBody()))
        throwModule.Throw(*this, *character);
}

void AutoThrowable::OnDestroy() {
    throwModule.CleanUp();
    BaseCarryWeapon::OnDestroy();
}

void AutoThrowable::ThrowModule::Throw(AutoThrowable& weapon, HoldableCharacter& target) {
    // A chosen target blocks further contacts, which would otherwise start a second routine and
    // add a second filter.
    if (_target) return;
    // The hit brings a stun, so a character already stunned is no target, and neither is one being
    // carried.
    if (const HoldableCharacterAI* ai = target.AI(); ai && ai->IsStunned()) return;
    if (target.CurrentMode() == HoldableCharacter::Mode::Carried) return;

    _hand = &weapon.Hand();
    _target = &target;
    // The token is kept because it is the only way for CleanUp to take this filter off again.
    _holdFilter = _hand->shouldHold.Add([&weapon](Holdable& holdable) { return weapon.ShouldHold(holdable); });
    _routine = weapon.Frames().DoRoutine([this, &weapon](float seconds) { ThrowStep(weapon, seconds); });
    if (weapon.animator) weapon.animator->Play(weapon.throwAnimation, 0, 0.f);
    _hand->SetInputHandlingDisabled(true);
}

void AutoThrowable::ThrowModule::ThrowStep(AutoThrowable& weapon, float seconds) {
    // The weapon ends only once the bomb has left it, however short its animation.
    if (!_throwed) {
        // With a wind-up of 0.3 and an animation of 1 second, the bomb leaves on the first frame
        // past 0.3, and the weapon ends on the first frame past 1.
        if (seconds > preAnimDuration) {
            ThrowDirect(weapon);
            _throwed = true;
        }
        return;
    }
    if (seconds <= animDuration) return;
    CleanUp();
    weapon.Finish(AfterExit::Destroy);
    if (_hand) _hand->SetInputHandlingDisabled(false);
}

void AutoThrowable::ThrowModule::CleanUp() {
    _routine.Stop();
    // The token is emptied as it is used, so the second call, from OnDestroy after a finished
    // throw, removes nothing.
    if (_hand && _holdFilter != EventToken{}) _hand->shouldHold.Remove(std::exchange(_holdFilter, EventToken{}));
}

void AutoThrowable::ThrowModule::ThrowDirect(AutoThrowable& weapon) {
    if (!throwBody) return;
    // Moved out from under the weapon with its world pose kept, or it would follow the weapon and
    // be destroyed along with it.
    throwBody->SetParent(weapon.GetTransform().Parent(), Keep::World);

    auto flight = std::make_shared<Flight>();
    flight->body = throwBody;
    flight->target = _target;
    flight->hitEffect = hitEffect;
    flight->hitForceMultiplayer = hitForceMultiplayer;
    flight->angularSpeed = angularSpeed;
    flight->start = throwBody->Position();
    const float distance = Length(flight->TargetPosition() - flight->start);
    flight->time = distance / projectileSpeed;
    // Chosen so that rise and fall cancel out on arrival. A distance of 10 at speed 5 takes 2
    // seconds; with gravity at -10 the launch speed is 2 * -0.5 * -10 = 10, and the height added
    // at the end is 2 * (10 + 2 * 0.5 * -10) = 0.
    flight->startUpVelocity = flight->time * -0.5f * Physics::Gravity().y;
    weapon.Steps().DoRoutine([flight](float progress) { flight->Update(progress); }, flight->time,
                             [flight](bool complete) { flight->Finish(complete); });
}

void AutoThrowable::ThrowModule::Flight::Update(float progress) {
    if (!body) return;
    const float g = Physics::Gravity().y;
    const float s = time * progress;
    const Vector3 end = TargetPosition();
    // A straight line to where the head is now, with the arc added to y, so the path bends after a
    // moving target. Halfway through that 2 second flight the arc adds 1 * (10 + 1 * 0.5 * -10) =
    // 5.
    const Vector3 next{Lerp(start.x, end.x, progress),
                       s * (startUpVelocity + s * 0.5f * g) + Lerp(start.y, end.y, progress),
                       Lerp(start.z, end.z, progress)};
    // Has to be worked out before the body is moved, as it needs the old position.
    velocity = (next - body->Position()) / Time::PhysicsDelta();
    body->SetPosition(next);
    // Horizontal and at right angles to the line of flight, so the bomb tumbles along its path.
    const Vector3 axis = Normalize(Vector3(-(end.z - start.z), 0, end.x - start.x));
    body->Rotate(AngleAxis(Time::PhysicsDelta() * angularSpeed, axis), Space::World);
}

void AutoThrowable::ThrowModule::Flight::Finish(bool complete) {
    // A flight that was cut short, or whose body is gone, hits nothing: no effect, no push and no
    // stun.
    if (!complete || !body) return;
    hitEffect.SpawnItem(body->Position());
    if (target) target->bodyReferences.Head().AddForce(hitForceMultiplayer * velocity, ForceMode::Impulse);
    body->GetSceneObject().Destroy();
    if (target) {
        if (HoldableCharacterAI* ai = target->AI()) ai->ApplyStun(kInfinity);  // For good: the bomb does not kill.
    }
}

}  // namespace Varkel::Kolvark
