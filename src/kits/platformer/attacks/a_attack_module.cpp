/*
 * Turns contact with a collider into a hit on its character, passing the same damage data to the
 * effects and then to the attack.
 */
#include "kits/platformer/attacks/a_attack_module.h"

#include "kits/platformer/character_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(AAttackModule);
VARKEL_FIELDS(ASingleDamageAttack);

bool AAttackModule::TryHit(Character2D& attacker, Collider2D& other, float damage, CharacterEffectGroup& effects) {
    Character2D* target = Character2D::FromCollider(other);
    // Scenery and allies end here, before any effect is applied.
    if (!target || !attacker.IsEnemy(*target)) return false;
    DamageData data(damage, attacker.PhysicalCenter());
    effects.ApplyEffect(attacker, *target, data);
    attacker.Attack(*target, data);
    return true;
}

}  // namespace Varkel
