/*
 * Gives each kind of collider its outline as entries in a ShapeList2D, which the base class turns
 * into bounds and fixtures. A composite collects the outlines of the marked colliders beside it,
 * and marks them stale when it is switched on or off, so that they give up or regain fixtures of
 * their own.
 */
#include "platform/physics2d/colliders_2d.h"

#include "platform/physics2d/shape_list_2d.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BoxCollider2D, _size);
VARKEL_FIELDS(CircleCollider2D, _radius);
VARKEL_FIELDS(CapsuleCollider2D, _size, _direction);
VARKEL_FIELDS(EdgeCollider2D, _points);
VARKEL_FIELDS(PolygonCollider2D, _points);
VARKEL_FIELDS(CompositeCollider2D);

void BoxCollider2D::AddShapes(ShapeList2D& shapes) const {
    shapes.AddBox(_size);
}

void CircleCollider2D::AddShapes(ShapeList2D& shapes) const {
    shapes.AddCircle({}, _radius);
}

void CapsuleCollider2D::AddShapes(ShapeList2D& shapes) const {
    const int along = _direction == CapsuleDirection2D::Vertical ? 1 : 0;
    const float radius = _size[1 - along] / 2;
    Vector2 end;
    // The centre of one round end. Size (0.5, 1), vertical, gives radius 0.25 and end (0, 0.25); a
    // capsule shorter than it is wide gets 0 and becomes a circle.
    end[along] = std::max(0.f, _size[along] / 2 - radius);
    shapes.AddCapsule(-end, end, radius);
}

void EdgeCollider2D::AddShapes(ShapeList2D& shapes) const {
    shapes.AddLine(_points);
}

void PolygonCollider2D::AddShapes(ShapeList2D& shapes) const {
    shapes.AddOutline(_points);
}

void CompositeCollider2D::AddShapes(ShapeList2D& shapes) const {
    const Vector2 ownOffset = shapes.offset;
    for (const Collider2D* member : GetComponents<Collider2D>()) {
        if (member == this || !member->UsedByComposite() || !member->Enabled()) continue;
        // Starts from the saved offset for each member, or the offsets would add up along the
        // loop.
        shapes.offset = ownOffset + member->Offset();
        member->AddShapes(shapes);
    }
}

void CompositeCollider2D::OnEnable() {
    Collider2D::OnEnable();
    RefreshMembers();
}

void CompositeCollider2D::OnDisable() {
    Collider2D::OnDisable();
    RefreshMembers();
}

void CompositeCollider2D::RefreshMembers() {
    for (Collider2D* member : GetComponents<Collider2D>()) member->OnFieldsChanged();
}

}  // namespace Varkel
