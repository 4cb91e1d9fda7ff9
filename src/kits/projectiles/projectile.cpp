/*
 * Flies a reusable shot from launch through hit to removal, with a bomb variant that ends in a
 * blast. OnPlay restarts the clock and the body, and Initialize supplies the shooter, damage,
 * velocity and gravity. Whether the body is simulated tells flight from landing: the trigger
 * callbacks switch it off, and IsActive picks the matching lifetime, counted from `_birth`.
 * StopImmediately ends the cycle and drops the shooter and effects, so neither carries over.
 */
#include "kits/projectiles/projectile.h"

#include "core/glue/query_lists_2d.h"
#include "kits/platformer/character_2d.h"
#include "platform/physics2d/physics_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Projectile, life, afterHitLife, _rb, damageEffect);
VARKEL_FIELDS(BombProjectile, effectRadius, mode, scaleEffectWithRadius, effect);

void Projectile::OnCreate() {
    _scale = GetTransform().LocalScale();
    GetSceneObject().SetActive(false);
}

void Projectile::OnPlay() {
    GetSceneObject().SetActive(true);
    SetEnabled(true);
    _birth = Time::PhysicsNow();
    _rb->SetSimulated(true);
    // Being parented to a hit collider with the world pose kept can alter the local scale, so the
    // one saved in OnCreate is put back.
    GetTransform().SetLocalScale(_scale);
}

void Projectile::Initialize(Character2D& chr, Vector3 velocity, float gravity, float damage) {
    _character = chr;
    _damage = damage;
    _rb->SetVelocity({velocity.x, velocity.y});
    // The body's scale multiplies world gravity: a wanted -20 in a world of -10 gives 2. Without
    // vertical world gravity the scale keeps its earlier value.
    if (const float world = Physics2D::Gravity().y; world != 0) _rb->SetGravityScale(gravity / world);
}

Vector3 Projectile::Velocity() const {
    return ToVector3(_rb->Velocity());
}

float Projectile::Age() const {
    return Time::PhysicsNow() - _birth;
}

void Projectile::SetAge(float age) {
    _birth = Time::PhysicsNow() - age;
}

Character2D* Projectile::Shooter() const {
    return _character.Get();
}

bool Projectile::IsActive() const {
    return Age() <= (_rb->Simulated() ? life : afterHitLife);
}

void Projectile::Stop() {
    StopImmediately();
}

void Projectile::StopImmediately() {
    GetSceneObject().SetActive(false);
    _character = nullptr;
    damageEffect.effects.clear();
}

bool Projectile::IsEnemyOfShooter(const Character2D& target) const {
    const Character2D* shooter = _character.Get();
    return shooter && target.IsEnemy(*shooter);
}

void Projectile::Hit(Character2D& target, Vector3 from) {
    Character2D* shooter = _character.Get();
    if (!shooter) return;
    DamageData data(_damage, from);
    damageEffect.ApplyEffect(*shooter, target, data);
    shooter->Attack(target, data);
}

void Projectile::OnPhysicsStep() {
    const Vector2 velocity = _rb->Velocity();
    const float heading = std::atan2(velocity.y, velocity.x) * kRad2Deg;
    // Picks the spin that closes the gap to the heading in one physics step: 10 degrees off with a
    // step of 0.02 gives 500 degrees per second.
    _rb->SetAngularVelocity((heading - _rb->Rotation()) / Time::PhysicsDelta());
}

void Projectile::OnTriggerEnter2D(Collider2D& other) {
    if (other.IsTrigger() || !_rb->Simulated()) return;
    if (Character2D* target = Character2D::FromCollider(other)) {
        if (!IsEnemyOfShooter(*target)) return;
        const Vector2 position = _rb->Position();
        Hit(*target, {position.x, position.y, 0});
    }
    GetTransform().SetParent(&other.GetTransform(), Keep::World);
    SetEnabled(false);
    // Restarts the clock so that `afterHitLife` counts from the hit, however long the flight took.
    _birth = Time::PhysicsNow();
    _rb->SetSimulated(false);
}

void BombProjectile::OnTriggerEnter2D(Collider2D& other) {
    if (other.IsTrigger() || !_rb->Simulated()) return;
    if (const Character2D* target = Character2D::FromCollider(other)) {
        switch (mode) {
            case Mode::ExplodeOnEnemy:
                if (!IsEnemyOfShooter(*target)) return;
                break;
            case Mode::ExplodeOnCharacter:
                if (!target->Alive()) return;
                break;
            case Mode::DontExplodeOnCharacter: return;
        }
    }
    _rb->SetSimulated(false);
    if (afterHitLife != 0) {
        // Lights the fuse: age runs from zero again, and OnPhysicsStep explodes once it passes
        // `afterHitLife`. Unlike the base class, this leaves the component enabled.
        SetAge(0);
    } else {
        Explode();
    }
}

void BombProjectile::OnPhysicsStep() {
    if (!IsActive()) Explode();
}

void BombProjectile::Explode() {
    const Vector3 position = GetTransform().Position();
    const Collider2dList hits = Collider2dList::OverlapCircle(ToVector2(position), effectRadius,
                                                              Layers::CollisionMask(GetSceneObject().GetLayer()));
    for (int i = 0; i < hits.Count(); ++i) {
        Collider2D* collider = hits[i].Get();
        if (!collider || collider->IsTrigger()) continue;
        Character2D* target = Character2D::FromCollider(*collider);
        Character2D* shooter = _character.Get();
        if (target && shooter && shooter->IsEnemy(*target)) Hit(*target, position);
    }
    if (AReusableItem* item = effect.SpawnItem(position); item && scaleEffectWithRadius) {
        // The radius itself becomes the scale, which suits an effect built for radius 1; a radius
        // of 3 triples it.
        item->GetTransform().SetLocalScale(Vector3(effectRadius));
    }
    // Has to come last, because stopping clears the shooter and the effects that Hit uses.
    Stop();
}

}  // namespace Varkel
