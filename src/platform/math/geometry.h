#pragma once

#include <optional>

#include "platform/math/matrix.h"

namespace Varkel {

/// A place and a facing, without scale.
struct Pose {
    Vector3 position = kZero;
    Quaternion rotation = kIdentity;

    Vector3 Right() const { return rotation * kRight; }
    Vector3 Up() const { return rotation * kUp; }
    Vector3 Forward() const { return rotation * kForward; }
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return Inverse(rotation) * (world - position); }

    /// Takes `local` out of this pose's space.
    Pose operator*(const Pose& local) const { return {TransformPoint(local.position), rotation * local.rotation}; }
    bool operator==(const Pose&) const = default;
};

Pose Inverse(const Pose& pose);
Pose Lerp(const Pose& a, const Pose& b, float t);

struct Ray {
    Ray() = default;
    /// Normalises the direction.
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalize(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin = kZero;
    Vector3 direction = kForward;
};

/// The points where `Dot(normal, point) + distance` is zero.
struct Plane {
    Vector3 normal = kUp;
    float distance = 0;

    /// Normalises `normal`.
    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point);
    /// Faces the side from which the points run clockwise.
    static Plane FromPoints(Vector3 a, Vector3 b, Vector3 c);

    /// Positive on the side that the normal faces.
    float SignedDistance(Vector3 point) const { return Dot(normal, point) + distance; }
    bool GetSide(Vector3 point) const { return SignedDistance(point) > 0; }
    Vector3 ClosestPoint(Vector3 point) const { return point - normal * SignedDistance(point); }
    Plane Flipped() const { return {-normal, -distance}; }
    /// How far along the ray's whole line the plane lies, negative behind its origin; nothing when parallel.
    std::optional<float> IntersectLine(const Ray& ray) const;
    /// The same, but only ahead of the origin.
    std::optional<float> Raycast(const Ray& ray) const;

    bool operator==(const Plane&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center = kZero;
    /// Half the size.
    Vector3 extents = kZero;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    static Bounds FromCenterAndSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.f; }

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Grows the size by `amount` on each axis.
    void Expand(float amount) { extents += amount * 0.5f; }

    /// The surface counts as inside.
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance to where the ray enters; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box around this one after `matrix`.
    Bounds Transformed(const Matrix4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// An axis-aligned rectangle given by its lowest corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {XMax(), YMax()}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return Min() + Size() * 0.5f; }

    /// The low edges count as inside, the high ones do not.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < XMax() && p.y >= y && p.y < YMax(); }
    bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace Varkel
