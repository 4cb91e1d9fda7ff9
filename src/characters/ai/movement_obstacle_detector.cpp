/*
 * Tests whether a way is walkable with two raycasts, one forward for walls and one down for
 * ground, and replaces a blocked target with a point on the first free way. `Init` must come
 * first, since the rays start from the character.
 */
#include "characters/ai/movement_obstacle_detector.h"

#include "characters/driver/ragdoll_character.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/physics.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(MovementObstacleDetector, layerMask, checkDistance, downwardCheckDistance, checkDegrees);

void MovementObstacleDetector::Init(RagdollCharacter& character) {
    _character = character;
}

std::optional<Vector3> MovementObstacleDetector::CheckDirection(float degree, Vector3 target) const {
    const Vector3 origin = _character->CharacterPosition() + kUp;
    const Ray way(origin, AngleAxis(degree, kUp) * WithY(target - origin, 1));
    // Triggers are left out of both: the very zone that it flees from would hide the ground.
    if (Physics::Raycast(way, checkDistance, layerMask, QueryTriggers::Ignore)) return std::nullopt;
    const Vector3 ahead = way.GetPoint(checkDistance);
    // The first solid thing below must carry the Ground tag, at whatever depth. An untagged object
    // lying on the ground therefore closes the way too.
    const auto below = Physics::Raycast({ahead, kDown}, kInfinity, kAllLayers, QueryTriggers::Ignore);
    return below && below->collider->GetSceneObject().HasTag("Ground") ? std::optional(ahead) : std::nullopt;
}

void MovementObstacleDetector::Update(Vector3& target) {
    if (CheckDirection(0, target)) return;
    // Kept for later calls, so the character does not waver between left and right at each
    // obstacle.
    if (!_side) _side = Random().Value() > 0.5f ? 1 : -1;
    for (const float degrees : checkDegrees) {
        // With turns of 30 and 60 and side 1 the order is 30, -30, 60, -60. If none is free,
        // `target` stays as it was.
        for (const float side : {*_side, -*_side}) {
            if (const std::optional<Vector3> free = CheckDirection(degrees * side, target)) {
                target = *free;
                return;
            }
        }
    }
}

}  // namespace Varkel::Kolvark
