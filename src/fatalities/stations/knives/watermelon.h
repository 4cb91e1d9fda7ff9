#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class AReusableItem;
class Rigidbody;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A melon on the knife-throwing stick. A knife bursts it into two halves that fly apart.
class Watermelon : public Behaviour {
    VARKEL_TYPE(Watermelon, Behaviour);

public:
    float explosionForce = 3;
    /// Degrees by which each half tips away.
    float explosionAngle = 15;
    Ref<Rigidbody> leftMelon, rightMelon;
    /// Optional.
    Ref<AReusableItem> explosionEffect;

    bool IsHit() const { return _isHit; }
    void SetHit() { _isHit = true; }
    void WaterMelonExplosion();

private:
    void OnCreate() override;

    bool _isHit = false;
    Ref<Rigidbody> _rb;
};

}  // namespace Varkel::Kolvark
