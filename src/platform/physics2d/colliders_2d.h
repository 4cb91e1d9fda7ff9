/*
 * Declares the concrete colliders, which differ in the settings they hold and the shapes they add.
 * Their setters go through Change, which stores the value and marks the collider stale, so several
 * changes before the next Synchronize cost one rebuild.
 */
#pragma once

#include "platform/physics2d/collider_2d.h"

namespace Varkel {

class BoxCollider2D : public Collider2D {
    VARKEL_TYPE(BoxCollider2D, Collider2D);

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { Change(_size, size); }

private:
    void AddShapes(ShapeList2D& shapes) const override;

    Vector2 _size{1, 1};
};

class CircleCollider2D : public Collider2D {
    VARKEL_TYPE(CircleCollider2D, Collider2D);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    void AddShapes(ShapeList2D& shapes) const override;

    float _radius = 0.5f;
};

// Picks the axis of the size that is the capsule's length; the other one is its thickness.
enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
    VARKEL_TYPE(CapsuleCollider2D, Collider2D);

    /// Rounded ends included.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { Change(_size, size); }
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction) { Change(_direction, direction); }

private:
    void AddShapes(ShapeList2D& shapes) const override;

    // By default the round ends have radius 0.25 and their centres lie 0.5 apart.
    Vector2 _size{0.5f, 1};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

/// An open line, solid from both sides.
class EdgeCollider2D : public Collider2D {
    VARKEL_TYPE(EdgeCollider2D, Collider2D);

    const std::vector<Vector2>& Points() const { return _points; }
    // Takes the points by value and moves them on, so a caller that passes a temporary avoids a
    // copy. Points() is read-only because an edit in place would not mark the collider stale.
    void SetPoints(std::vector<Vector2> points) { Change(_points, std::move(points)); }

private:
    void AddShapes(ShapeList2D& shapes) const override;

    std::vector<Vector2> _points;
};

/// A closed outline: concave or not, wound either way. One without area collides as a line.
class PolygonCollider2D : public Collider2D {
    VARKEL_TYPE(PolygonCollider2D, Collider2D);

    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { Change(_points, std::move(points)); }

private:
    void AddShapes(ShapeList2D& shapes) const override;

    std::vector<Vector2> _points;
};

/// The colliders of its object that are marked `usedByComposite`, acting as one.
class CompositeCollider2D : public Collider2D {
    VARKEL_TYPE(CompositeCollider2D, Collider2D);

private:
    void AddShapes(ShapeList2D& shapes) const override;
    // Switching the composite decides whether its members make fixtures, so both overrides also
    // refresh the members after the base class has done its part.
    void OnEnable() override;
    void OnDisable() override;
    // Marks all colliders on the object stale, this one included; the rebuild itself waits for
    // Synchronize.
    void RefreshMembers();
};

}  // namespace Varkel
