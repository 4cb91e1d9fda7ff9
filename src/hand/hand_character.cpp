/*
 * Ties the hand's modules together and steps them in a fixed order on each physics step. Start
 * wires the modules up, and LateStart then begins the routines. Grabs go through HoldPiece and
 * drops through ReleaseObject, which keep the joint, the animation and the layer in agreement
 * before they tell listeners. Damage and the end of the game drop things by the same route.
 */
#include "hand/hand_character.h"

#include "characters/character/holdable_character.h"
#include "flow/levels/base_level_player.h"
#include "hand/status/hand_status_module.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandCharacter, idleLayer, holdLayer, groundModule, moveModule, joint, animationModule, restTime,
              gameAreaChecker, weaponManagers, pointModule, visualHoldModule, hideHandModule, damageHandler,
              characterHoldSoundEffect, characterTakeMeleeDamageSoundEffect);

HandCharacter* HandCharacter::TryGet(const Collider& collider) {
    const Rigidbody* body = collider.AttachedBody();
    // The tag is tested before the component is looked up, so a hand whose body lacks the
    // influencer tag is not found.
    return body && body->GetSceneObject().HasTag(HoldableInfluencer::kInfluencerTag)
               ? body->GetComponent<HandCharacter>()
               : nullptr;
}

Quaternion HandCharacter::FlatenRotation(Quaternion rotation) {
    return LookRotation(WithY(rotation * kForward, 0));
}

void HandCharacter::Start(const BaseComponent::InitArgs& args) {
    _rb = GetComponent<Rigidbody>();
    // From here on the hand counts as started: TryHold ignores collisions until `_player` is set,
    // and NotifyOnStart calls back at once.
    _player = BaseLevelPlayer::From(*args.player);
    StatusModule().Init(*this);
    moveModule.Init(*this);
    UpdateLayer();
    animationModule.Init(*this);
    gameAreaChecker.Init(*this);
    pointModule.Init(*this);
    visualHoldModule.Init(*this);

    auto& target = GetSceneObject().AddComponent<AttackTarget>();
    target.character = this;
    target.type = HoldableInfluencer::Type::AttackTarget;

    _player->GetFixedRoutineManager().DoAction([this] { LateStart(); });
    // The list is emptied before it is called, so each waiting callback runs once, and one that
    // registers another during the call gets it run directly.
    std::exchange(_onStart, {})(*this);
}

void HandCharacter::NotifyOnStart(std::function<void(HandCharacter&)> callback) {
    if (_player) return callback(*this);
    _onStart.Add(std::move(callback));
}

Rigidbody& HandCharacter::Body() const {
    return *_rb;
}

BaseLevelPlayer& HandCharacter::Player() const {
    return *_player;
}

HandStatusModule& HandCharacter::StatusModule() {
    if (!_statusModule) _statusModule = GetComponent<HandStatusModule>();
    return *_statusModule;
}

Animator* HandCharacter::GetAnimator() {
    return animationModule.animator.Get();
}

bool HandCharacter::IsBusy() const {
    return _inputHandlingDisabled || _equippedWeapon || damageHandler.CooldownActive();
}

void HandCharacter::SetInputHandlingDisabled(bool disabled) {
    // Requests are not counted: after two calls to disable, a single enable gives control back.
    // Repeating the present state leaves the body untouched.
    if (std::exchange(_inputHandlingDisabled, disabled) == disabled) return;
    _rb->SetKinematic(disabled);
    if (!disabled) moveModule.UpdateDirection(*this);
}

BaseCarryWeapon* HandCharacter::EquippedWeapon() const {
    return _equippedWeapon.Get();
}

void HandCharacter::SetEquippedWeapon(BaseCarryWeapon* weapon) {
    _equippedWeapon = weapon;
}

bool HandCharacter::TryHold(const Collision& collision) {
    if (!_player || !StatusModule().IsAlive() || joint.Holded()) return false;
    Holdable::HoldPiece piece;
    Holdable* holdable = Holdable::TryGetPiece(collision.body, &piece);
    return holdable && holdable->CanBeHolded() && HoldPiece(*holdable, piece, *collision.body, JointMode::Default);
}

bool HandCharacter::HoldPiece(Holdable& holdable, const Holdable::HoldPiece& piece, Rigidbody& body, JointMode mode) {
    // With `restTime` 0.5 and a release at 10.0, grabs are refused up to and including 10.5.
    // ResetLastReleseTime makes the gap infinite, so the next grab passes.
    const bool isRested = restTime < Time::PhysicsNow() - _lastReleaseTime;
    // The filter is asked before the piece and the carrier are checked, so its consent does not
    // mean that a grab follows.
    if (!isRested || !shouldHold.AskOr(true, holdable) || !piece.transform || holdable.Carrier()) return false;

    joint.Hold(*this, holdable, body, piece, mode);
    animationModule.PieceHolded(piece.type);
    UpdateLayer();
    // Listeners come after the joint, animation and layer are settled, because one may release or
    // grab again from inside the call. The answer stays true even if it lets go.
    holdStateChanged(holdable, true);
    if (HoldableCharacter::TryGetPiece(&body)) characterHoldSoundEffect.SpawnItem(kZero, &GetTransform());
    return true;
}

void HandCharacter::ReleaseObject() {
    if (!joint.IsClosed()) return;
    // Read before the joint stops. It is null when the held object is gone while the joint is
    // still closed; the hand is then reset and rests as usual, but there is no object to report to
    // listeners.
    Holdable* released = joint.Holded();
    joint.Stop();
    _lastReleaseTime = Time::PhysicsNow();
    animationModule.PieceReleased();
    UpdateLayer();
    if (released) holdStateChanged(*released, false);
}

void HandCharacter::SetSpringModeEnabled(bool enabled) {
    joint.SetMode(*this, enabled ? JointMode::Spring : JointMode::Default);
}

bool HandCharacter::Damage(Transform& damager, float damage, Vector3 position, int type) {
    if (_equippedWeapon) return false;
    // A hand that is already dead still drops what it holds and answers true; only the damage
    // handler is skipped.
    ReleaseObject();
    if (StatusModule().IsAlive()) damageHandler.DamageTaken(*this, damager, damage, position);
    input.Reset();
    if (type == kMeleeDamage) characterTakeMeleeDamageSoundEffect.SpawnItem(kZero, &GetTransform());
    return true;
}

void HandCharacter::GameFinished(bool success) {
    ReleaseObject();
    if (_equippedWeapon) _equippedWeapon->Finish(BaseCarryWeapon::AfterExit::Destroy);
    // This only stores the choice; the next animation update plays it, which goes on while input
    // handling is disabled. The release above matters here, as a holding hand does not return to
    // idling.
    animationModule.OverrideIdleAnim(success ? animationModule.winAnimation : animationModule.deathAnimation);
    SetInputHandlingDisabled(true);
    input.Reset();
    _rb->SetVelocity(kZero);
    _rb->SetAngularVelocity(kZero);
}

void HandCharacter::LateStart() {
    weaponManagers.Init(*this);
    // The physics loop starts only after the weapon managers are ready. The visual hold runs on
    // the other routine manager, apart from the physics steps.
    _player->GetFixedRoutineManager().DoRoutine([this] { FUpdate(); });
    _player->GetRoutineManager().DoRoutine([this] { visualHoldModule.Update(); });
}

void HandCharacter::FUpdate() {
    if (!joint.Holded()) ReleaseObject();  // What it held may have been destroyed in its grip.

    // Order matters: the ground state comes first because the area checker asks for it, and the
    // checker follows flight or push-back because it corrects the velocity that they set. A blow
    // therefore cannot bypass the play area.
    groundModule.Update(*this);
    if (damageHandler.CooldownActive()) {
        damageHandler.PushBack(*this);
    } else if (!_inputHandlingDisabled) {
        moveModule.Update(*this);
        HandleDevelopmentKey();
    }
    if (!_inputHandlingDisabled) gameAreaChecker.Update();
    joint.Update(*this);
    animationModule.Update(input.action1);
    pointModule.Update();
}

void HandCharacter::UpdateLayer() {
    GetSceneObject().SetLayer(joint.Holded() ? holdLayer : idleLayer);
}

void HandCharacter::HandleDevelopmentKey() {
    if (!joint.Holded() || !Engine::Get<Varkel::Input>().KeyWentDown(Key::A)) return;
    // The character is taken before the release empties the grip; other holdables are simply
    // dropped.
    auto* character = dynamic_cast<HoldableCharacter*>(joint.Holded());
    ReleaseObject();
    if (character) character->ragdoll->RemoveStun();
}

}  // namespace Varkel::Kolvark
