#pragma once

#include "core/animation/animation_state.h"
#include "kits/platformer/modules.h"

namespace Varkel {

/// A side-view walk by force, that trusts a lost ground for a moment, with walk, idle and landing animations.
class Side2DMove : public Behaviour, public BaseMoveModule {
    VARKEL_TYPE(Side2DMove, Behaviour);

    /// Seconds a lost ground is still trusted.
    static constexpr float GroundToleranceTime = 0.05f;

    float groundForce = 30;
    float airForce = 15;
    /// Added to the limit when stopping or turning.
    float breakForce = 30;
    /// At full input.
    float walkSpeed = 10;
    /// The walk animation's speed at `walkSpeed`.
    float walkAnimMultiplayer = 1;
    /// Negative for none.
    int landingAnimation = -1;
    /// Id 0 is idle.
    int walkAnimation = 1;

    bool UpdateModule(Character2D& character, GroundContact& contact, WalkMode walkMode) override;
    void SetEnabled(Character2D&, bool) override {}

private:
    /// The ground probe and the walking force. False when the step ends before the animation.
    bool Walk(Character2D& character, GroundContact& contact, WalkMode walkMode, bool wasOnGround);

    float _lastGroundTime = 0;
    AnimationStateSafe _landingAnimState;
};

}  // namespace Varkel
