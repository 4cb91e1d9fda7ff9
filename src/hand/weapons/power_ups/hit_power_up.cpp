/*
 * Lets the player swing a weapon at a character hung up by its hip. One routine on the step
 * manager moves the weapon, the hip spring and the kinematic twin, while one on the frame manager
 * reads the controls and starts swings. They meet in the collider's enabled flag: a swing arms it,
 * and a hard enough collision reported by the twin, or the swing's end, disarms it. The hit that
 * reaches the total stops both routines and hurts the character; losing the character ends the use
 * without that.
 */
#include "hand/weapons/power_ups/hit_power_up.h"

#include "control/controls.h"
#include "hand/hand_character.h"
#include "minigame/mini_game_helper.h"
#include "platform/animation/animator.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/ragdoll/puppet.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HitPowerUp, secondHandModule, weapon, hitAnimationVelocity, animation, weaponCollider, minHitImpulse,
              totalHitCount, stunAfterApply, springModule, hipConnectPosition, puppetWeights, onHitEffects);
VARKEL_FIELDS(HitPowerUp::AnimationModule, leftSwing, rightSwing, animator);
VARKEL_FIELDS(HitPowerUp::WeaponCollider);

void HitPowerUp::AnimationModule::PlayAnim(AnimatorId state) const {
    // The zero-length update makes the animator enter the state at once, so PlaySwing can read the
    // new clip's length straight after.
    animator->Play(state, 0, 0);
    animator->Update(0);
}

bool HitPowerUp::AnimationModule::PlaySwing(const HitPowerUp& powerUp, AnimatorId state) {
    // The state is stored before the comparison, so asking for the swing played last returns false
    // and leaves its timer alone.
    if (std::exchange(_lastAnim, state) == state) return false;
    PlayAnim(state);
    _animRoutine.Stop();
    // An action that does nothing serves as a timer: IsPlaingSwing is true until the clip's length
    // has passed.
    _animRoutine = powerUp.Steps().DoAction(nullptr, animator->CurrentState().length);
    return true;
}

bool HitPowerUp::AnimationModule::PlaySwing(const HitPowerUp& powerUp, Vector2 input) {
    return PlaySwing(powerUp, input.x > 0 ? rightSwing : leftSwing);
}

bool HitPowerUp::AnimationModule::PlayOtherSwing(const HitPowerUp& powerUp) {
    // Before the first swing _lastAnim matches neither side, so the left one is played.
    return PlaySwing(powerUp, _lastAnim == leftSwing ? rightSwing : leftSwing);
}

void HitPowerUp::ForceModule::EnsureInit(HitPowerUp& powerUp, Ref<Collider>& collider) {
    if (_targetBody) return;
    _followObject = collider->GetTransform();
    // The caller's reference now points to the twin, so arming and disarming act on the twin and
    // not on the animated original. The original is switched off after the copy is made, which
    // leaves the twin active.
    collider = Instantiate(*collider, _followObject->Parent());
    _followObject->GetSceneObject().SetActive(false);

    SceneObject& twin = collider->GetSceneObject();
    twin.SetName("Twin of " + twin.Name());  // Clips find their targets by name.
    twin.AddComponent<WeaponCollider>().powUp = powerUp;
    _targetBody = twin.GetComponent<Rigidbody>();
}

void HitPowerUp::ForceModule::Update() const {
    _targetBody->MovePosition(_followObject->Position());
    _targetBody->MoveRotation(_followObject->Rotation());
}

void HitPowerUp::ForceModule::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    _targetBody->SetVelocity(kZero);
    _targetBody->SetAngularVelocity(kZero);
}

void HitPowerUp::WeaponCollider::OnCollisionEnter(const Collision& collision) {
    const HoldableCharacter* struck = HoldableCharacter::TryGetPiece(collision.body);
    // The null check matters: with the held character gone, Character() could be null too, and a
    // hit on a wall would then match.
    if (struck && struck == powUp->Character())
        powUp->WeaponHitCharacter(collision.impulse, collision.contacts[0].point);
}

void HitPowerUp::OnCreate() {
    // The twin has to be in place first, because SetWaitingForHit works on whatever weaponCollider
    // refers to.
    forceModule.EnsureInit(*this, weaponCollider);
    SetWaitingForHit(false);
}

void HitPowerUp::OnDestroy() {
    // Both routines capture a bare `this`, so they must not outlive the object.
    StopRoutines();
    HoldableCharacter::LetLimbsGo(_struck);
}

void HitPowerUp::BeginUse() {
    HideHandUntilTheEnd();  // The scene's own arm comes in, and the figure hangs where it is held.
    secondHandModule.Init(Helper().GetTransform(), *weapon);
    StopRoutines();
    _updateRoutine = Steps().DoRoutine([this] { FUpdate(); });
    _normalUpdateRoutine = Frames().DoRoutine([this] { NUpdate(); });
    _hitCount = 0;
}

void HitPowerUp::RiseEnd() {
    if (IsCharacterLost()) return;
    Hand().SetSpringModeEnabled(true);
    springModule.Enable(Character()->bodyReferences.Hip(), hipConnectPosition->Position());
    HoldableCharacter::HoldLimbsOf(_struck, *Character());
    forceModule.SetEnabled(true);
    puppetWeights.CopyTo(*Character()->ragdoll->puppet);
    ShowHint(true);
}

void HitPowerUp::FUpdate() {
    if (IsCharacterLost()) {
        // This stops the routine that is running now, so nothing after it may count on another
        // step.
        StopPlaying();
        Hand().ReleaseObject();
        return FinishUsing();
    }
    secondHandModule.UpdateWeaponPosition(GetControls().Input());
    springModule.Update();
    forceModule.Update();
}

void HitPowerUp::NUpdate() {
    if (!secondHandModule.IsPlaying()) return;
    // A swing that ran out without a hit disarms the collider here, before a new swing can arm it
    // again.
    if (!animation.IsPlaingSwing()) SetWaitingForHit(false);

    const Controls& controls = GetControls();
    if (controls.IsUp()) {
        // Lifting the finger needs no weapon speed and can cut in on a swing still playing; that
        // arms the collider afresh, so another hit can count.
        if (animation.PlayOtherSwing(*this)) SetWaitingForHit(true);
    } else if (controls.Pressed() && Length(weapon->Velocity()) >= hitAnimationVelocity) {  // Not the entry's speed.
        if (animation.PlaySwing(*this, controls.Input())) SetWaitingForHit(true);
    }
}

void HitPowerUp::WeaponHitCharacter(Vector3 impulse, Vector3 point) {
    // A touch that is too weak leaves the collider armed, so a harder one in the same swing still
    // counts. After a counted hit, further contacts of that swing stop here.
    if (!WaitingForHit() || Length(impulse) < minHitImpulse) return;
    SetWaitingForHit(false);
    onHitEffects.SpawnItem(point);
    // The count is raised before it is compared: with a total of 5, hits 1 to 4 return and the
    // fifth goes on.
    if (++_hitCount != totalHitCount) return;
    StopPlaying();
    HurtAndDrop(1, stunAfterApply);
}

void HitPowerUp::StopPlaying() {
    ShowHint(false);
    StopRoutines();
    SetWaitingForHit(false);
    springModule.Disable();
    HoldableCharacter::LetLimbsGo(_struck);
    forceModule.SetEnabled(false);
}

void HitPowerUp::StopRoutines() {
    _updateRoutine.Stop();
    _normalUpdateRoutine.Stop();
}

bool HitPowerUp::WaitingForHit() const {
    return weaponCollider->Enabled();
}

void HitPowerUp::SetWaitingForHit(bool waiting) {
    weaponCollider->SetEnabled(waiting);
}

Transform& HitPowerUp::WeaponTr() const {
    return weapon->GetTransform();
}

Animator* HitPowerUp::GetAnimator() {
    return animation.animator.Get();
}

}  // namespace Varkel::Kolvark
