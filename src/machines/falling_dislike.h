#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

class Dislike;
class HoldableCharacter;

/// A thumbs-down that the dislike station drops. It is pulled down harder than gravity, and its first touch of
/// anything counts as one hit on the figure.
class FallingDislike : public Behaviour {
    VARKEL_TYPE(FallingDislike, Behaviour);

    /// Downward acceleration, in units per second squared, before the station's multiplier.
    float throwSpeed = 0;

    void Init(Dislike& station, float speedMultiplier);
    bool IsUsed() const { return _isUsed; }

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Dislike> _fatality;
    Ref<HoldableCharacter> _character;
    bool _isUsed = false;
    Ref<Rigidbody> _rb;
    float _speed = 0;
    bool _isFalling = false;
};

}  // namespace Varkel::Kolvark
