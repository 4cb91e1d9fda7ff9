/*
 * Takes a weapon from an enemy's grip, through a ballistic flight, to a hit or a catch. The fixed
 * update times the wind-up and the throw; after that physics moves the body, and the trigger
 * handler compares its direction with the hand's to choose the outcome. `_state` joins the two
 * halves, since only a flying weapon can hurt or be caught.
 */
#include "characters/weapons/throwable_weapon.h"

#include "characters/character/holdable_character.h"
#include "hand/hand_character.h"
#include "kits/projectiles/projectile_shoot_data.h"
#include "platform/animation/animator_controller.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kLaunchElevation = 20 * kDeg2Rad;
constexpr float kSecondsInHand = 1;

}  // namespace

VARKEL_FIELDS(ThrowableWeapon, attackRadius, handHoldDegree, animator, throwAnimation, throwDelay, attackDuration,
              damage);
VARKEL_FIELDS(ThrowableWeapon::HoldableComponent, weapon);

AnimatorController* ThrowableWeapon::GetAnimatorController() {
    return animator.Get();
}

void ThrowableWeapon::OnCreate() {
    _rb = GetComponent<Rigidbody>();
    _holdable = GetSceneObject().AddComponent<HoldableComponent>();
    // Must be set before anything asks `CanBeHolded`, which reads the state through it.
    _holdable->weapon = this;
    _holdable->SetHoldPieces({{.transform = GetTransform()}});
}

void ThrowableWeapon::ApplyToCharacter(HoldableCharacterAI& ai) {
    _ai = ai;
    _state = State::OnCharacter;
    ai.Character().holdModule.Hold(*_rb, /*right=*/true);
}

void ThrowableWeapon::OnFixedUpdate(HoldableCharacterAI& ai) {
    if (!IsAttacking()) {
        // Range is tested again at the hit beat: with a radius of 12, a target at 11 starts the
        // wind-up, but if it has moved to 13 by then nothing is thrown.
        if (IsTargetNear(ai)) BeginAttack(ai, throwAnimation);
    } else if (AdvanceAttack(throwDelay, attackDuration) == Beat::Hit && IsTargetNear(ai)) {
        Throw(*Target);
    }
}

void ThrowableWeapon::Throw(const HoldableInfluencer& target) {
    const Vector3 offset = target.Body()->WorldCenterOfMass() - _rb->Position();
    const Vector3 velocity =
        ProjectileShootData::CalculateProjectileVelocity(kLaunchElevation, Physics::Gravity().y, offset);
    // Checked before anything changes, so a failed throw leaves the weapon in the enemy's grip. At
    // 20 degrees the launch line climbs about 3.6 over a distance of 10, and a target above that
    // line cannot be hit.
    if (!IsFinite(velocity) || _holdable->Carrier()) return;
    // A kinematic body ignores velocity, so this comes first.
    _rb->SetKinematic(false);
    _rb->SetVelocity(velocity);
    _state = State::Flying;
    _ai->Character().holdModule.Release(/*right=*/true);
}

void ThrowableWeapon::OnTriggerEnter(Collider& other) {
    // The state stays `Flying` during the time in the hand, so the carrier check is what ignores
    // contacts after a catch.
    if (_state != State::Flying || _holdable->Carrier()) return;
    const HoldableInfluencer* zone = HoldableInfluencer::TryGetInfluencer(other);
    if (!zone || zone->type != HoldableInfluencer::Type::AttackTarget) return;
    auto* hand = zone->GetComponent<HandCharacter>();
    if (!hand) return;

    // The cosine of 40 degrees is about 0.77. Flying straight against the hand's forward gives 1,
    // a catch; coming from the side gives 0, a hit.
    const bool headOn =
        -Dot(hand->GetTransform().Forward(), Normalize(_rb->Velocity())) > std::cos(handHoldDegree * kDeg2Rad);
    if (!headOn) {
        // A head-on meeting with a full hand does neither: no damage and no catch.
        hand->Damage(GetTransform(), damage, HandCharacter::kPlainDamage);
    } else if (!hand->joint.Holded()) {
        hand->HoldPiece(*_holdable, _holdable->HoldPieces().front(), *_rb, HandCharacter::JointMode::Default);
    }
}

void ThrowableWeapon::HoldableComponent::Holded(HandCharacter& hand) {
    Holdable::Holded(hand);
    // Nothing else would ever open the hand, and a full hand can grab nobody.
    After(kSecondsInHand, [this] {
        // Set before the release, so that the dropped weapon can be neither caught again nor do
        // damage.
        weapon->_state = ThrowableWeapon::State::Finished;
        ReleaseFromCarrier();
    });
}

}  // namespace Varkel::Kolvark
