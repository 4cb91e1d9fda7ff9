#pragma once

#include "platform/math/vector.h"
#include "platform/scene/layers.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// Measures how high the hand flies.
class HandGroundModule {
    VARKEL_RECORD(HandGroundModule);

    /// A load keeps the hand at least this high.
    float minGroundDistance = 0;
    /// How far down it looks.
    float maxGroundDistance = 0;
    LayerMask groundLayers;

    /// Whether there is ground below, within `maxGroundDistance`.
    bool OnGround() const { return _onGround; }
    /// The height when there last was.
    float CurrentGroundDistance() const { return _currentGroundDistance; }

    void Update(const HandCharacter& hand);

private:
    float _currentGroundDistance = 0;
    bool _onGround = false;
};

/// Turns the hand's input into its body's velocities.
class HandMoveModule {
    VARKEL_RECORD(HandMoveModule);

    /// Units a second while pressed and flying straight.
    float speed = 0;
    /// Shares of `speed`: at full steering, and while the screen is not pressed.
    float turnSpeedMultiplayer = 0;
    float idleSpeedMultiplayer = 0;
    float acceleration = 0;
    /// Climbing speed as a share of the flying speed.
    float verticalSpeedRate = 0;
    /// Degrees a second at full steering: bare, and with a carried weapon.
    float turnSpeed = 0;
    float carryingTurnSpeed = 0;

    void Init(const HandCharacter& hand);
    void Update(const HandCharacter& hand);
    /// Takes the heading from the way the hand faces; for whoever has turned it.
    void UpdateDirection(const HandCharacter& hand);
    /// Heads the way `direction` points, about up.
    void FaceTo(Vector3 direction);
    /// Turns the heading toward `direction` as fast as full steering would, in this step.
    void TurnToward(const HandCharacter& hand, Vector3 direction);

private:
    float TargetSpeed(const HandCharacter& hand) const;
    /// Degrees a second at full steering.
    float TurnSpeed(const HandCharacter& hand) const;

    float _direction = 0;  // Radians about up, from +z.
    float _currentSpeed = 0;
};

}  // namespace Varkel::Kolvark
