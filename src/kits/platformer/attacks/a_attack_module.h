#pragma once

#include "core/animation/animation_spliter.h"
#include "kits/platformer/character_effects.h"
#include "kits/platformer/modules.h"

namespace Varkel {

class Collider2D;

/// An attack: a state module timed by a split animation. Division 0 winds up, division 1 is the active window, the
/// rest recover.
class AAttackModule : public Behaviour, public IStateModule {
    VARKEL_TYPE(AAttackModule, Behaviour);

    /// Damage per second over the whole animation.
    virtual float DPS() const = 0;
    virtual int DamageCount() const = 0;
    virtual float GetDamage(int index) const = 0;
    virtual void SetDamage(int index, float value) = 0;
    int ActionCount() const override { return 1; }
    void Attached(Character2D&) override {}
    void Deattached() override {}

protected:
    /// Hits `other`'s character when `attacker` counts it as an enemy: the effects first, then the damage.
    static bool TryHit(Character2D& attacker, Collider2D& other, float damage, CharacterEffectGroup& effects);
};

/// An attack with a single damage value.
class ASingleDamageAttack : public AAttackModule {
    VARKEL_TYPE(ASingleDamageAttack, AAttackModule);

    int DamageCount() const override { return 1; }
    float GetDamage(int) const override { return DamageValue(); }
    void SetDamage(int, float value) override { DamageValue() = value; }

protected:
    virtual float& DamageValue() = 0;
    float DamageValue() const { return const_cast<ASingleDamageAttack*>(this)->DamageValue(); }
};

}  // namespace Varkel
