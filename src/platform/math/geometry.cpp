/*
 * Moves and blends poses, builds planes, and answers ray, overlap and nearest-point queries on
 * planes and boxes. A plane's ray test solves for the whole line first and then drops hits that
 * are not ahead. Boxes are stored as centre and half size, so growing one rebuilds it from its
 * corners.
 */
#include "platform/math/geometry.h"

#include <algorithm>

namespace Varkel {

Pose Inverse(const Pose& pose) {
    return {pose.InverseTransformPoint(kZero), Inverse(pose.rotation)};
}

Pose Lerp(const Pose& a, const Pose& b, float t) {
    return {Lerp(a.position, b.position, t), Slerp(a.rotation, b.rotation, t)};
}

Plane Plane::FromNormalAndPoint(Vector3 normal, Vector3 point) {
    normal = Normalize(normal);
    // The plane equation must give zero at `point`, which fixes the distance as the negated dot
    // product.
    return {normal, -Dot(normal, point)};
}

Plane Plane::FromPoints(Vector3 a, Vector3 b, Vector3 c) {
    return FromNormalAndPoint(Cross(b - a, c - a), a);
}

std::optional<float> Plane::IntersectLine(const Ray& ray) const {
    const float approach = Dot(ray.direction, normal);
    if (Approximately(approach, 0)) return std::nullopt;
    return -SignedDistance(ray.origin) / approach;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const std::optional<float> along = IntersectLine(ray);
    // An empty optional compares below any number, so a parallel ray ends as nothing too, as does
    // a hit at exactly 0.
    return along > 0.f ? along : std::nullopt;
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, kZero});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Abs(other.center - center), extents + other.extents));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    float enter = 0;
    float leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        // Dividing by this zero could give NaN. A ray parallel to the faces hits only if it
        // already runs between them.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > extents[axis]) return std::nullopt;
            continue;
        }
        // With centre 5, extent 1, origin 0 and direction 1, the ray is between this axis's faces
        // from 4 to 6. The box is hit where the spans of all axes overlap.
        const float middle = offset / ray.direction[axis];
        const float half = extents[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach = kZero;
    // Absolute values add up the furthest reach of any corner, so a unit-extent box turned 45
    // degrees about z reaches about 1.41 along x.
    for (int axis = 0; axis < 3; ++axis) reach += Abs(Vector3(matrix[axis])) * extents[axis];
    return {MultiplyPoint(matrix, center), reach};
}

}  // namespace Varkel
