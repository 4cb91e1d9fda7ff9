#pragma once

#include <vector>

#include "core/effects/reusable_reference.h"
#include "kits/health/damage_data.h"
#include "kits/platformer/modifier_manager.h"
#include "platform/assets/asset.h"

namespace Varkel {

class ACharacterEffect;
class Character2D;

/// One entry of an effect group: the effect, its parameters and the chance that it applies on a hit.
struct CharacterEffect {
    VARKEL_RECORD(CharacterEffect);

    std::vector<float> values;
    /// From 0 to 1.
    float probability = 0;
    Ref<ACharacterEffect> effect;
    ReusableReference visualEffect;

    /// The parameter, 0 when the entry has too few.
    float Value(int index) const { return index < std::ssize(values) ? values[index] : 0; }
};

/// Changes a hit before it lands. Effects act before the damage.
class ACharacterEffect : public Asset {
    VARKEL_TYPE(ACharacterEffect, Asset);

    virtual void ApplyEffect(Character2D& thisCharacter, CharacterEffect& effect, Character2D& target,
                             DamageData& damageData) = 0;
};

/// The effects an attack gives each hit.
struct CharacterEffectGroup {
    VARKEL_RECORD(CharacterEffectGroup);

    std::vector<CharacterEffect> effects;

    /// Rolls each entry once, in order; later entries see what earlier ones did to the data.
    void ApplyEffect(Character2D& thisCharacter, Character2D& target, DamageData& damageData);
};

/// A critical hit: multiplies the damage, with a flash between the two characters.
class CriticEffect : public ACharacterEffect {
    VARKEL_TYPE(CriticEffect, ACharacterEffect);

    void ApplyEffect(Character2D& thisCharacter, CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
};

/// Makes the hit stagger, with a stronger knockback.
class KnockbackEffect : public ACharacterEffect {
    VARKEL_TYPE(KnockbackEffect, ACharacterEffect);

    void ApplyEffect(Character2D& thisCharacter, CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
};

/// Shoves the target away from the hit, in place of the knockback.
class PushEffect : public ACharacterEffect {
    VARKEL_TYPE(PushEffect, ACharacterEffect);

    enum class Mode { PowerAsMomentum, PowerAsSpeed };

    Mode mode = Mode::PowerAsMomentum;

    void ApplyEffect(Character2D& thisCharacter, CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
};

/// Slows the target's walk for a while: values are seconds and the factor.
class SlowEffect : public ACharacterEffect, public IModifierDescription {
    VARKEL_TYPE(SlowEffect, ACharacterEffect);

    void ApplyEffect(Character2D& thisCharacter, CharacterEffect& effect, Character2D& target,
                     DamageData& damageData) override;
    std::vector<Property> FindMethods(Component& target) override;
};

/// Changes nothing.
class ColorEffect : public ACharacterEffect, public IModifierDescription {
    VARKEL_TYPE(ColorEffect, ACharacterEffect);

    void ApplyEffect(Character2D&, CharacterEffect&, Character2D&, DamageData&) override {}
    /// Throws: it binds nothing.
    std::vector<Property> FindMethods(Component& target) override;
};

}  // namespace Varkel
