#pragma once

#include "platform/physics2d/collider_2d.h"

namespace Varkel {

/// Settings and queries of the 2D world. A query sees transforms as they are now; one that takes `results` fills them
/// as far as they reach and returns how many it wrote.
class Physics2D {
public:
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);

    /// Switches contacts between two colliders off, or on again.
    static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);

    static int OverlapCircle(Vector2 center, float radius, const ContactFilter2D& filter,
                             std::span<Ref<Collider2D>> results);
    static int OverlapBox(Vector2 center, Vector2 size, float degrees, const ContactFilter2D& filter,
                          std::span<Ref<Collider2D>> results);
    /// The upright box between two opposite corners.
    static int OverlapArea(Vector2 corner, Vector2 opposite, const ContactFilter2D& filter,
                           std::span<Ref<Collider2D>> results);

    /// Sweeps a circle and reports each collider it meets, nearest first. One that it starts in is hit at distance 0,
    /// with a normal against the direction.
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                          const ContactFilter2D& filter, std::span<RaycastHit2D> results);
};

}  // namespace Varkel
