/*
 * Runs the effects attached to an attack, which edit the hit's damage data or act directly on the
 * target. The group rolls each entry and passes the same data to those that succeed, so order
 * matters. Timed effects instead register a modifier on the target and name the properties it
 * changes through FindMethods.
 */
#include "kits/platformer/character_effects.h"

#include "kits/platformer/character_2d.h"
#include "kits/platformer/movement/side_2d_move.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(CharacterEffect, values, probability, effect, visualEffect);
VARKEL_FIELDS(CharacterEffectGroup, effects);
VARKEL_FIELDS(ACharacterEffect);
VARKEL_FIELDS(CriticEffect);
VARKEL_FIELDS(KnockbackEffect);
VARKEL_FIELDS(PushEffect, mode);
VARKEL_FIELDS(SlowEffect);
VARKEL_FIELDS(ColorEffect);

namespace {

constexpr float kPushSeconds = 0.2f;

}  // namespace

void CharacterEffectGroup::ApplyEffect(Character2D& thisCharacter, Character2D& target, DamageData& damageData) {
    for (CharacterEffect& entry : effects) {
        // The roll comes before the null check, so an entry without an effect still uses up a
        // random number.
        if (entry.probability >= Random().Value() && entry.effect) {
            entry.effect->ApplyEffect(thisCharacter, entry, target, damageData);
        }
    }
}

void CriticEffect::ApplyEffect(Character2D& thisCharacter, CharacterEffect& effect, Character2D& target,
                               DamageData& damageData) {
    // A value of 2 turns 10 damage into 20; an entry without values reads as 0 and cancels the
    // damage.
    damageData.damage *= effect.Value(0);
    const Vector3 a = thisCharacter.PhysicalCenter();
    const Vector3 b = target.PhysicalCenter();
    // Coinciding centres give no direction to normalise, so the item then keeps its own rotation.
    if (AReusableItem* item = effect.visualEffect.SpawnItem((a + b) / 2.f); item && a != b) {
        item->GetTransform().SetRight(Normalize(b - a));
    }
}

void KnockbackEffect::ApplyEffect(Character2D&, CharacterEffect& effect, Character2D&, DamageData& damageData) {
    damageData.poiseMultiplayer = kInfinity;
    damageData.knockbackMultiplayer *= effect.Value(0);
}

void PushEffect::ApplyEffect(Character2D&, CharacterEffect& effect, Character2D& target, DamageData& damageData) {
    damageData.poiseMultiplayer = kInfinity;
    damageData.knockbackMultiplayer = 0;
    const Vector3 away = target.PhysicalCenter() - damageData.damagePosition;
    const Vector3 direction = SqrLength(away) > 0 ? Normalize(away) : kZero;
    float power = effect.Value(0);
    // As momentum, power 10 on a mass of 2 gives a speed of 5; as speed it stays 10.
    if (mode == Mode::PowerAsMomentum) power /= target.Mass();
    target.SetCurrentVelocity(direction * power);
    target.JumpStart(kPushSeconds);
}

void SlowEffect::ApplyEffect(Character2D&, CharacterEffect& effect, Character2D& target, DamageData&) {
    target.AddPropertyModifier(*this, {effect.Value(0), effect.Value(1)});
}

std::vector<Property> SlowEffect::FindMethods(Component& target) {
    // Inactive children count too, so a switched-off move module is still found.
    auto* move = target.GetSceneObject().GetComponentInChildren<Side2DMove>(Inactive::Include);
    if (!move) return {};
    // The property is looked up by name, so renaming the field means changing this string.
    return {Property(*move, "walkSpeed")};
}

std::vector<Property> ColorEffect::FindMethods(Component&) {
    throw NotSupportedError("The colour effect binds no values.");
}

}  // namespace Varkel
