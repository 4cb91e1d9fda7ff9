/*
 * Sums the impulses of a collision and decides which colliders and contact normals a query lets
 * through.
 */
#include "platform/physics2d/collision_2d.h"

#include "platform/physics2d/collider_2d.h"

namespace Varkel {

float Collision2D::TotalImpulse() const {
    float total = 0;
    for (const ContactPoint2D& contact : contacts) total += contact.normalImpulse;
    return total;
}

bool ContactFilter2D::Accepts(const Collider2D& collider) const {
    return layerMask.Contains(collider.GetSceneObject().GetLayer()) && (useTriggers || !collider.IsTrigger());
}

bool ContactFilter2D::AcceptsNormal(Vector2 normal) const {
    if (!useNormalAngle) return true;
    const float angle = std::atan2(normal.y, normal.x) * kRad2Deg;
    // Measuring from the minimum lets a range cross the jump of atan2 at 180: for 170 to 190, a
    // normal at -175 gives Repeat(-345) = 15, within 20.
    const bool inside = Repeat(angle - minNormalAngle, 360) <= maxNormalAngle - minNormalAngle;
    return inside != useOutsideNormalAngle;
}

}  // namespace Varkel
