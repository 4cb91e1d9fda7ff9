/*
 * Lets a weapon's collider hit things through a kinematic copy on a separate object. `Init` builds
 * the copy switched off; `Update` then turns it on while the weapon's movement is playing and
 * sends it after the original's transform. Contacts come back as callbacks, which loosen the limbs
 * of a struck figure and pass the hit to the weapon. Switching the copy off or cleaning up undoes
 * the loosening that is still open.
 */
#include "hand/weapons/carried/body_collider.h"

#include "characters/character/holdable_character.h"
#include "hand/weapons/carried/base_carry_weapon.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(BodyCollider, collider, colliderLayer);

void BodyCollider::Init(BaseCarryWeapon& weapon) {
    if (!collider) return;
    // Set before the early return, so a later carry reports to the weapon given now while it
    // reuses the old copy.
    _weapon = weapon;
    if (_realCollider) return;

    SceneObject& copy = SceneObject::Create("collider", weapon.GetTransform().Parent());
    copy.SetLayer(colliderLayer);
    // The copy does not sit under the collider's parents, so it takes their scale too: a collider
    // of scale 2 under a parent of scale 3 gives 6.
    copy.GetTransform().SetLocalScale(collider->GetTransform().LossyScale());
    copy.GetTransform().SetPose(TargetPosition());
    _colliderRb = copy.AddComponent<Rigidbody>();
    _colliderRb->SetKinematic(true);
    _realCollider = collider->CopyTo(copy);
    if (collider->IsTrigger()) {
        copy.AddComponent<TriggerCallbacks>().listener = this;
    } else {
        copy.AddComponent<CollisionCallbacks>().listener = this;
    }
    // Only the copy may touch things. The original stays as the source of `TargetPosition`.
    collider->SetEnabled(false);
    SetEnabled(false);
}

void BodyCollider::Update() {
    if (!_realCollider) return;
    SetEnabled(_weapon->weaponMovement.IsPlaying());
    if (_realCollider->Enabled()) UpdateMovement();
}

void BodyCollider::SetEnabled(bool enabled) {
    if (!_realCollider || _realCollider->Enabled() == enabled) return;
    // It has been left behind meanwhile, and would sweep through everything on its way back.
    if (enabled) _colliderRb->SetPose(TargetPosition());
    _realCollider->SetEnabled(enabled);
    if (!enabled) ReleaseStruck();  // A collider switched off leaves without an exit.
}

void BodyCollider::UpdateMovement() const {
    const Pose target = TargetPosition();
    _colliderRb->MovePosition(target.position);
    _colliderRb->MoveRotation(target.rotation);
}

void BodyCollider::CleanUp() {
    SetEnabled(false);
    // `SetEnabled` returns early when the copy is already off or was never made, so the release is
    // repeated here.
    ReleaseStruck();
    if (const Ref<Collider> copy = std::exchange(_realCollider, nullptr)) copy->GetSceneObject().Destroy();
}

Rigidbody* BodyCollider::ColliderBody() const {
    return _colliderRb.Get();
}

Pose BodyCollider::TargetPosition() const {
    return collider->GetTransform().GetPose();
}

/// An earlier contact of the same step may have finished the weapon.
bool BodyCollider::IsLive() const {
    return _realCollider && _realCollider->Enabled() && _weapon->weaponMovement.IsPlaying();
}

void BodyCollider::CollisionEnter(CollisionCallbacks&, const Collision& collision) {
    // Done even when the weapon is no longer live, so that each entry has its match on exit. A
    // figure touched by two colliders is listed twice, and each exit takes out one entry.
    if (HoldableCharacter* character = HoldableCharacter::TryGetPiece(collision.body)) {
        character->HoldLimbs(true);
        _struck.emplace_back(character);
    }
    if (IsLive()) _weapon->HandleCollision(*this, collision);
}

void BodyCollider::CollisionExit(CollisionCallbacks&, const Collision& collision) {
    HoldableCharacter* character = HoldableCharacter::TryGetPiece(collision.body);
    const auto struck = std::ranges::find(_struck, character, &Ref<HoldableCharacter>::Get);
    // A null character could match an entry whose figure is gone, so finding one is not enough.
    if (!character || struck == _struck.end()) return;
    character->HoldLimbs(false);
    _struck.erase(struck);
}

void BodyCollider::ReleaseStruck() {
    // The list is emptied before the walk, so a repeated call releases nobody twice.
    for (const Ref<HoldableCharacter>& character : std::exchange(_struck, {})) {
        if (character) character->HoldLimbs(false);
    }
}

void BodyCollider::TriggerEnter(TriggerCallbacks&, Collider& other) {
    if (IsLive()) _weapon->HandleTriggerEnter(*this, other);
}

}  // namespace Varkel::Kolvark
