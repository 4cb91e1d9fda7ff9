/*
 * Runs a held weapon from pick-up to drop. Applying it puts the weapon and its accessories on the
 * enemy with their colliders off; each fixed update then either starts a swing or advances the
 * running one. Dropping it gives everything back to the simulation and marks it finished, which
 * nothing here undoes.
 */
#include "characters/weapons/melee_weapon.h"

#include "characters/ai/damagable.h"
#include "characters/character/holdable_character.h"
#include "platform/animation/animator_controller.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MeleeWeapon, attackRadius, animator, attackAnim, bodyCollider, damageDelay, attackDuration, damage,
              rightHandEquipment, leftHandEquipment, headEquipment, dropAfterHit);

AnimatorController* MeleeWeapon::GetAnimatorController() {
    return animator.Get();
}

Transform& MeleeWeapon::PrepareForAttach(Collider& collider) {
    collider.SetEnabled(false);
    // The collider must have a rigidbody on its object or above it, as the result is not checked.
    Rigidbody& body = *collider.GetComponentInParent<Rigidbody>();
    body.SetKinematic(true);
    return body.GetTransform();
}

void MeleeWeapon::ApplyToCharacter(HoldableCharacterAI& ai) {
    _appliedCharacter = ai;
    CharacterHoldModule& hold = ai.Character().holdModule;
    hold.Hold(*GetComponent<Rigidbody>(), /*right=*/true);
    if (rightHandEquipment) hold.AddHandEquipment(PrepareForAttach(*rightHandEquipment), /*right=*/true);
    if (leftHandEquipment) hold.AddHandEquipment(PrepareForAttach(*leftHandEquipment), /*right=*/false);
    if (headEquipment) hold.AddHeadEquipment(PrepareForAttach(*headEquipment));
    bodyCollider->SetEnabled(false);
}

float MeleeWeapon::GetDamage(const HoldableCharacterAI& ai) const {
    return damage.GetValue(ai.Character().CurrentLevel());
}

void MeleeWeapon::OnFixedUpdate(HoldableCharacterAI& ai) {
    if (!IsAttacking()) {
        if (IsTargetNear(ai) && ai.Character().ragdoll->foots.IsTouchingGround()) BeginAttack(ai, attackAnim);
        return;
    }
    const Beat beat = AdvanceAttack(damageDelay, attackDuration);
    // Reach is tested again at the moment of the blow, so a target that has moved out of
    // attackRadius since the swing began is not hit. A weapon that drops after a hit does so at
    // the end of the swing, even if the blow missed.
    if (beat == Beat::Hit && IsTargetNear(ai)) Strike(ai);
    if (beat == Beat::End && dropAfterHit) BecomeUnusuable(ai);
}

void MeleeWeapon::Strike(HoldableCharacterAI& ai) {
    if (auto* victim = Target.As<IDamagable>())
        victim->Damage(GetTransform(), GetDamage(ai), GetTransform().Position(), attackType);
}

void MeleeWeapon::BecomeUnusuable(HoldableCharacterAI& ai) {
    for (const Ref<Collider>& accessory : {rightHandEquipment, leftHandEquipment, headEquipment}) {
        if (!accessory) continue;
        Rigidbody& body = *accessory->GetComponentInParent<Rigidbody>();
        // Moved beside the enemy in the hierarchy before physics takes over, so that the accessory
        // no longer follows the enemy's transform.
        body.GetTransform().SetParent(ai.GetTransform().Parent());
        accessory->SetEnabled(true);
        body.SetKinematic(false);
    }
    _appliedCharacter = nullptr;
    _isFinished = true;
    bodyCollider->SetEnabled(true);
    ai.Character().holdModule.Release(/*right=*/true);
}

}  // namespace Varkel::Kolvark
