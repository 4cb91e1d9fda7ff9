/*
 * Runs 2D physics queries that write straight into the buffer shared by their kind of list, then
 * wraps the count in a new list. Making that list takes a new request number, so earlier lists of
 * the kind throw when indexed.
 */
#include "core/glue/query_lists_2d.h"

#include "platform/physics2d/physics_2d.h"

namespace Varkel {

Collider2dList Collider2dList::OverlapBoundsWithOffset(const Collider2D& collider, const ContactFilter2D& filter,
                                                       Vector2 offset) {
    const Bounds bounds = collider.GetBounds();
    // Searches the upright box around the collider, not its exact shape.
    return Collider2dList(
        Physics2D::OverlapArea(ToVector2(bounds.Min()) + offset, ToVector2(bounds.Max()) + offset, filter, Buffer()));
}

Collider2dList Collider2dList::OverlapCircle(Vector2 position, float radius, LayerMask layerMask) {
    return Collider2dList(Physics2D::OverlapCircle(position, radius, {.layerMask = layerMask}, Buffer()));
}

Collider2dList Collider2dList::OverlapBox(Vector2 position, Vector2 size, LayerMask layerMask, float angle) {
    return Collider2dList(Physics2D::OverlapBox(position, size, angle, {.layerMask = layerMask}, Buffer()));
}

// The base's argument is evaluated first, so the contacts are in the buffer before the new request
// number is taken.
ContactPoint2DList::ContactPoint2DList(const Rigidbody2D& body, const ContactFilter2D& filter)
    : QueryList2D(body.GetContacts(filter, UnsafeContacts())) {}

}  // namespace Varkel
