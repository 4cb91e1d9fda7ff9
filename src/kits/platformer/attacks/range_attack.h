#pragma once

#include "kits/platformer/attacks/a_attack_module.h"
#include "kits/platformer/character_2d.h"
#include "kits/projectiles/projectile_shoot_data.h"
#include "platform/animation/animator_id.h"

namespace Varkel {

/// Aims at the input's target and launches a pooled `Projectile` when its animation reaches division 1.
class RangeAttack : public ASingleDamageAttack {
    VARKEL_TYPE(RangeAttack, ASingleDamageAttack);

    ReusableReference projectile;
    /// The muzzle, in this module's space.
    Vector2 shootOffset{0, 0};
    AnimationSpliter times;
    float damage = 0;
    ProjectileShootData shootData;
    /// The projectile's vertical acceleration.
    float gravity = -10;
    /// Handed to every projectile.
    CharacterEffectGroup attackEffect;

    float DPS() const override { return damage / times.TotalTime(); }
    bool UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) override;
    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    void Interrupted(Character2D&) override { Finish(); }
    void Finish() { _target = nullptr; }

    Vector3 CurrentShootPosition() const;
    bool TryCalculateVelocity(const Character2D& character, const Character2D* target, Vector3& velocity) const;
    void ShootProjectile(Character2D& character, Vector2 velocity);

protected:
    float& DamageValue() override { return damage; }

private:
    Ref<Character2D> _target;
    AnimationSpliter::Updater _updater;
};

/// The settings of a range attack, as an asset. It grants no module.
class RangeModuleData : public StateModuleData {
    VARKEL_TYPE(RangeModuleData, StateModuleData);

    AnimatorId rangeModule;
    ReusableReference projectile;
    float damage = 0;
    ProjectileShootData shootData;
    float gravity = -10;
    CharacterEffectGroup attackEffect;

    IStateModule* GetModule(Character2D&, CharacterMappings*) override { return nullptr; }
};

/// Drives the character forward over a set distance during division 1, with a hit area on.
class DashAttack : public ASingleDamageAttack {
    VARKEL_TYPE(DashAttack, ASingleDamageAttack);

    AnimationSpliter sequence;
    float damage = 0;
    /// A hit cuts the dash short.
    bool stopOnDamage = false;
    /// Covered during division 1.
    float distance = 0;
    Ref<Collider2D> trigger;
    CharacterEffectGroup hitEffect;

    float DPS() const override { return damage / sequence.TotalTime(); }
    bool UpdateModule(Character2D& character, CharacterInput::Button button, Character2DState& state) override;
    bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) override;
    void Interrupted(Character2D&) override { Finish(); }
    void Finish();

protected:
    float& DamageValue() override { return damage; }

private:
    void OnCreate() override { Finish(); }
    void OnTriggerEnter2D(Collider2D& other) override;

    AnimationSpliter::Updater _updater;
    Ref<Character2D> _character;
};

}  // namespace Varkel
