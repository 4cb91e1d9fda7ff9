#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/math/geometry.h"

class btCollisionShape;

namespace Varkel {

/// A piece of collision geometry at its final size, somewhere in the world. Copies share the geometry.
class Shape {
public:
    /// How near two shapes come.
    struct Gap {
        float distance;  ///< Zero or less when they overlap.
        Vector3 point;   ///< On the other shape.
        Vector3 normal;  ///< From the other shape toward this one; zero when they overlap too deeply to tell.
    };

    /// Where a ray or a moving shape first meets another.
    struct Hit {
        float distance;  ///< Travelled.
        Vector3 point;
        Vector3 normal;  ///< Of the surface that was hit.
    };

    /// No geometry at all: tests false, and may not be asked anything.
    Shape() = default;

    static Shape Box(Vector3 halfExtents, const Pose& pose);
    static Shape Sphere(float radius, Vector3 center);
    /// Along axis 0, 1 or 2. `height` includes both caps.
    static Shape Capsule(float radius, float height, int axis, Vector3 center);
    static Shape ConvexHull(std::span<const Vector3> points);
    /// Three corners a triangle, clockwise from the front. Cannot belong to a dynamic body.
    static Shape Triangles(std::span<const Vector3> corners);

    Pose pose;

    explicit operator bool() const { return _geometry != nullptr; }
    btCollisionShape* Geometry() const { return _geometry.get(); }
    bool IsConvex() const;

    /// The same geometry with `parent` applied to its pose.
    Shape In(const Pose& parent) const { return {_geometry, parent * pose}; }

    Bounds GetBounds() const;
    /// Half the size of the box around it along its own axes.
    Vector3 LocalExtents() const;

    /// Nothing when they are farther apart than `reach`. This shape must be convex.
    std::optional<Gap> GapTo(const Shape& other, float reach) const;
    /// Two triangle shapes never overlap.
    bool Overlaps(const Shape& other) const;
    /// `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;

    /// Misses when it starts inside, and passes through the backs of triangles.
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;
    /// Moves this convex shape along a unit direction. What it already touches stops it only if it moves deeper.
    std::optional<Hit> Sweep(Vector3 direction, float maxDistance, const Shape& other) const;

private:
    friend class ShapeCache;

    Shape(std::shared_ptr<btCollisionShape> geometry, const Pose& pose) : pose(pose), _geometry(std::move(geometry)) {}

    /// `GapTo`, or when `anyWillDo`, the gap to the first part found within reach.
    std::optional<Gap> NearestPart(const Shape& other, float reach, bool anyWillDo) const;

    std::shared_ptr<btCollisionShape> _geometry;
};

}  // namespace Varkel
