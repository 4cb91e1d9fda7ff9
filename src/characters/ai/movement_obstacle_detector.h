#pragma once

#include <optional>
#include <vector>

#include "platform/base/object.h"
#include "platform/math/vector.h"
#include "platform/scene/layers.h"

namespace Varkel::Kolvark {

class RagdollCharacter;

/// Bends a character's way round walls and away from drops.
class MovementObstacleDetector {
    VARKEL_RECORD(MovementObstacleDetector);

    /// What counts as a wall.
    LayerMask layerMask;
    float checkDistance = 0;
    float downwardCheckDistance = 0;
    /// The turns to try, each to both sides.
    std::vector<float> checkDegrees;

    void Init(RagdollCharacter& character);
    /// Moves `target` to the first free way when the straight one is blocked.
    void Update(Vector3& target);
    /// A point `degree` to the right of the way to `target`, if that way is clear and has ground below.
    std::optional<Vector3> CheckDirection(float degree, Vector3 target) const;

private:
    Ref<RagdollCharacter> _character;
    /// The side that it prefers, +1 or -1, chosen at the first obstacle.
    std::optional<float> _side;
};

}  // namespace Varkel::Kolvark
