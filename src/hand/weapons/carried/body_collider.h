#pragma once

#include "core/glue/contact_callbacks.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class BaseCarryWeapon;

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
    void CollisionExit(CollisionCallbacks&, const Collision&) override {}
    void TriggerEnter(TriggerCallbacks& sender, Collider& other) override;
    void TriggerExit(TriggerCallbacks&, Collider&) override {}
    bool IsLive() const;

    Ref<Collider> _realCollider;
    Ref<Rigidbody> _colliderRb;
    Ref<BaseCarryWeapon> _weapon;
};

}  // namespace Varkel::Kolvark
