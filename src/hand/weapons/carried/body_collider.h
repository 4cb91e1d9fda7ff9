#pragma once

#include "core/glue/contact_callbacks.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class BaseCarryWeapon;
class HoldableCharacter;

/// One collider of a carried weapon. A kinematic copy travels after it, so that it hits with the speed of the weapon's
/// animation. The copy touches things only while the weapon is playing, and reports to the weapon.
class BodyCollider : public CollisionListerner, public TriggerListener {
    VARKEL_RECORD(BodyCollider);

    /// Without one it does nothing.
    Ref<Collider> collider;
    Layer colliderLayer;

    /// Makes the copy, unless an earlier carry has.
    void Init(BaseCarryWeapon& weapon);
    /// Once a physics step.
    void Update();
    void SetEnabled(bool enabled);
    void UpdateMovement() const;
    /// Destroys the copy.
    void CleanUp();

    /// Of the copy; null before `Init`.
    Rigidbody* ColliderBody() const;
    Pose TargetPosition() const;

private:
    void CollisionEnter(CollisionCallbacks& sender, const Collision& collision) override;
    void CollisionExit(CollisionCallbacks& sender, const Collision& collision) override;
    void TriggerEnter(TriggerCallbacks& sender, Collider& other) override;
    void TriggerExit(TriggerCallbacks&, Collider&) override {}
    bool IsLive() const;
    /// Lets go of the limbs of every figure that the copy touches.
    void ReleaseStruck();

    Ref<Collider> _realCollider;
    Ref<Rigidbody> _colliderRb;
    Ref<BaseCarryWeapon> _weapon;
    /// A figure once for each of its colliders that the copy touches. The copy is kinematic and pushes limbs wherever
    /// it goes, through the hand's grip too, so their joints are pulled open on purpose.
    std::vector<Ref<HoldableCharacter>> _struck;
};

}  // namespace Varkel::Kolvark
