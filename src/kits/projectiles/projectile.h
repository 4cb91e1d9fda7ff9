#pragma once

#include "core/effects/a_reusable_item.h"
#include "kits/platformer/character_effects.h"

namespace Varkel {

class Character2D;
class Collider2D;
class Rigidbody2D;

/// A pooled shot: it flies under its own gravity facing its flight, hits the first enemy of its shooter, and sticks to
/// whatever it hits. Allies of the shooter are passed through.
class Projectile : public AReusableItem {
    VARKEL_TYPE(Projectile, AReusableItem);

    /// Seconds in flight before it is done.
    float life = 5;
    /// Seconds it stays after it stopped on a hit.
    float afterHitLife = 3;
    Ref<Rigidbody2D> _rb;
    /// Applied to a hit character before the damage.
    CharacterEffectGroup damageEffect;

    /// `gravity` is the vertical acceleration it is to fall with.
    void Initialize(Character2D& chr, Vector3 velocity, float gravity, float damage);
    Vector3 Velocity() const;
    float Age() const;
    void SetAge(float age);
    Character2D* Shooter() const;

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override;

protected:
    void OnPlay() override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    /// Whether the shooter counts `target` as an enemy; never once the shooter is gone.
    bool IsEnemyOfShooter(const Character2D& target) const;
    /// Hits a character with this shot's damage and effects, the hit coming from `from`.
    void Hit(Character2D& target, Vector3 from);

    float _birth = 0;
    Ref<Character2D> _character;
    float _damage = 0;
    Vector3 _scale = kOne;
};

/// A shot that explodes on what it hits, after a fuse, damaging every enemy of its shooter in a circle.
class BombProjectile : public Projectile {
    VARKEL_TYPE(BombProjectile, Projectile);

    enum class Mode { DontExplodeOnCharacter, ExplodeOnCharacter, ExplodeOnEnemy };

    float effectRadius = 0;
    Mode mode = Mode::DontExplodeOnCharacter;
    bool scaleEffectWithRadius = false;
    /// The explosion.
    ReusableReference effect;

    void Explode();

protected:
    void OnPlay() override { Projectile::OnPlay(); }
    void OnPhysicsStep() override;
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace Varkel
