#pragma once

#include "kits/platformer/modules.h"

namespace Varkel {

class AAnimation;

/// A jump that rises for as long as the button is held, up to a time, with jumps in the air and a pose that follows
/// the vertical speed.
class Side2DJump : public Behaviour, public BaseJumpModule {
    VARKEL_TYPE(Side2DJump, Behaviour);

    /// Seconds during which holding the button keeps lifting.
    float jumpInputTime = 0.3f;
    float jumpStartVelocity = 6;
    /// Kept up at the end of `jumpInputTime`.
    float jumpEndVelocity = 1;
    /// The largest speed change in a step while the jump is held.
    float maxJumpImpulse = 40;
    /// Before landing again.
    int airJumpCount = 1;
    int jumpAnimation = 0;

    bool UpdateModule(Character2D& character, int& airJumps, WalkMode walkMode) override;
    void SetEnabled(Character2D& character, bool enabled) override;

    /// Shows rising at `startSpeed` as the first frame, the top of the arc as the middle and falling as the last.
    static void UpdateJumpAnim(Character2D& character, float startSpeed, int animationId, int track,
                               float angularLimit);

private:
    void StartJump(Character2D& character);
    void ContinueJump(Character2D& character, bool firstStep);

    bool _continueJump = false;
    float _jumpStartTime = 0;
};

}  // namespace Varkel
