/*
 * Aims a carried weapon at a character in a trigger zone and hurts the characters it collides
 * with. Trigger calls fill the detector, and each frame reads the first character there, moves the
 * anchor towards its head while the weapon's movement plays or towards rest otherwise, and then
 * lets the subclass animate. Collisions arrive on their own path, so a hit depends on neither the
 * aim nor a running lunge.
 */
#include "hand/weapons/carried/melee_carry_weapon.h"

#include "characters/ai/run_away_from_me.h"
#include "control/controls.h"
#include "hand/hand_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kStunSeconds = 0.1f;

}  // namespace

VARKEL_FIELDS(MeleeCarryWeapon, aimModule, hitEffect, minHitImpulse, damage, throwImpulse, _targetCharacterArea);
VARKEL_FIELDS(MeleeCarryWeapon::AimingModule, moveSpeed, fistTarget);

void MeleeCarryWeapon::AimingModule::Update(const BaseCarryWeapon& weapon, const HoldableCharacter* target) const {
    if (!target) return MoveToTarget(weapon, weapon.weaponMovement.LocalToWorld(_localPos));
    // The offset is turned into world space, so that fistTarget and not the anchor's origin lands
    // on the head. With an unrotated, unscaled anchor, a head at (1, 5, 10) and fistTarget (0, 0,
    // 2), the goal is (1, 5, 8).
    MoveToTarget(weapon, target->bodyReferences.Head().Position() - weapon.weaponAnchor->TransformVector(fistTarget));
}

void MeleeCarryWeapon::AimingModule::MoveToTarget(const BaseCarryWeapon& weapon, Vector3 goal) const {
    if (Time::Delta() == 0) return;  // Frames go on while the game is paused.
    Transform& anchor = *weapon.weaponAnchor;
    anchor.SetPosition(MoveTowards(anchor.Position(), goal, moveSpeed * Time::PhysicsDelta()));
}

void MeleeCarryWeapon::Init(HandCharacter& hand) {
    BaseCarryWeapon::Init(hand);
    aimModule.Init(*this);
    _targetCharacterArea->GetSceneObject().GetOrAddComponent<TriggerCallbacks>().listener = this;
    hand.GetSceneObject().SetLayer(hand.holdLayer);
    SetEnemiesFleeing(true);
}

void MeleeCarryWeapon::Finish(AfterExit afterExit) {
    // Undoes what Init switched on; it goes through Hand(), so it comes before the base finishes.
    if (IsEquipped()) SetEnemiesFleeing(false);
    BaseCarryWeapon::Finish(afterExit);
}

void MeleeCarryWeapon::SetEnemiesFleeing(bool fleeing) const {
    if (auto* runAway = Hand().GetComponentInChildren<RunAwayFromMe>()) runAway->SetForceEnabled(fleeing);
}

void MeleeCarryWeapon::OnFrame() {
    CustomUpdate(GetControls().Input(), !weaponMovement.IsPlaying());
    const bool hitting = HittingTarget();
    aimModule.Update(*this, hitting ? TargetCharacter() : nullptr);
    Animate(hitting);
}

HoldableCharacter* MeleeCarryWeapon::TargetCharacter() const {
    for (HoldableCharacter& character : _characterDetector) return &character;
    return nullptr;
}

void MeleeCarryWeapon::HandleCollision(BodyCollider& /*sender*/, const Collision& collision) {
    HoldableCharacter* character = HoldableCharacter::TryGetCharacter(collision.body);
    // An impulse equal to the minimum is still too weak. The dead are left out here, so being dead
    // further down means that this very hit killed.
    if (!character || character->IsDead() || Length(collision.impulse) <= minHitImpulse) return;

    character->Damage(damage);
    character->ragdoll->ApplyStun(kStunSeconds);
    Transform* level = GetTransform().Parent();
    const Vector3 point = collision.contacts[0].point;
    hitEffect.SpawnItem(level ? level->InverseTransformPoint(point) : point, level);
    if (character->IsDead()) collision.body->AddForce(GetTransform().Rotation() * throwImpulse, ForceMode::Impulse);
}

}  // namespace Varkel::Kolvark
