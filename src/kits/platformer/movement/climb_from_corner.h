#pragma once

#include <vector>

#include "kits/platformer/modules.h"

namespace Varkel {

/// Takes over when the falling character touches a wall whose top is within reach, and lifts it onto the ledge.
class ClimbFromCorner : public Behaviour, public BaseMoveModule {
    VARKEL_TYPE(ClimbFromCorner, Behaviour);

    /// One height that can be climbed.
    struct ClimbSetup {
        VARKEL_RECORD(ClimbSetup);

        int climbAnimation = 0;
        /// x: how far onto the ledge the character ends, ahead of it; y: how far below the ledge it hangs.
        Vector2 climbedOffset{0, 0};
        /// The highest wall contact, above the character's position, that this can climb.
        float maxHeight = 0;
        float duration = 0.25f;
    };

    /// In the local space of the climbed body.
    struct ClimbParams {
        Vector2 startPoint{0, 0};
        Vector2 endPoint{0, 0};
        Ref<Rigidbody2D> targetBody;
    };

    enum class Mode { Disabled, Climbing, Climbed };

    /// Lowest first, once created.
    std::vector<ClimbSetup> setups;

    bool UpdateModule(Character2D& character, GroundContact& contact, WalkMode walkMode) override;
    void SetEnabled(Character2D& character, bool enabled) override;
    Mode CurrentMode() const { return _mode; }

private:
    void OnCreate() override;

    bool TryStartClimb(Character2D& character, GroundContact& contact);
    /// False once the climb has ended.
    bool RunClimb(Character2D& character, GroundContact& contact);

    float _endClimbTime = 0;
    ClimbParams _climbParams;
    Mode _mode = Mode::Disabled;
};

}  // namespace Varkel
