/*
 * Answers questions about segments, triangles and polygons in the plane, and finds axes across a
 * 3D normal. The polygon searches and sums go edge by edge; area and centre of mass share
 * ForEachEdge, which also supplies the edge that closes the range. Signs of cross products decide
 * sides and winding, so the order of the points matters.
 */
#include "core/geometry/geometry_utils.h"

#include "core/containers/array.h"

namespace Varkel::GeometryUtils {
namespace {

void ForEachEdge(std::span<const Vector2> polygon, int start, int count, auto visit) {
    if (count <= 0) return;
    const int size = static_cast<int>(polygon.size());
    CheckIndex(start, size);
    // Checks that the range ends within the polygon: with 5 points and start 2, count may be at
    // most 3.
    CheckIndex(count - 1, size - start);
    Vector2 previous = polygon[start + count - 1];
    for (Vector2 current : polygon.subspan(start, count)) visit(std::exchange(previous, current), current);
}

}  // namespace

Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed, int& index1, int& index2) {
    index1 = index2 = -1;
    const int count = static_cast<int>(points.size());
    Vector2 nearest{0, 0};
    float nearestDistance = kInfinity;
    for (int end = closed ? 0 : 1; end < count; ++end) {
        const int start = (end == 0 ? count : end) - 1;
        float t;
        const Vector2 candidate = NearestPointToLine(points[start], points[end], point, t);
        const float distance = SqrLength(point - candidate);
        // An edge between equal points gives a NaN distance, which fails this test and skips the
        // edge. On a tie the earlier edge stays.
        if (distance < nearestDistance) {
            nearest = candidate;
            nearestDistance = distance;
            index1 = t >= 1 ? end : start;
            index2 = t <= 0 || t >= 1 ? -1 : end;
        }
    }
    return nearest;
}

Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed) {
    int index1, index2;
    return NearestPointToPolygon(points, point, closed, index1, index2);
}

bool PointLineRightSide(Vector2 ls, Vector2 le, Vector2 point) {
    return Cross(le - ls, point - ls) > 0;
}

Vector2 RotateVectorByVector(Vector2 a, Vector2 b) {
    return {a.x * b.x - a.y * b.y, a.y * b.x + a.x * b.y};
}

float LineIntersectionRate(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e) {
    const Vector2 toLine2 = LerpUnclamped(l2s, l2e, PointToLineProjection(l2s, l2e, l1s)) - l1s;
    return SqrLength(toLine2) / Dot(l1e - l1s, toLine2);
}

Vector2 LineIntersectionPoint(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e) {
    return LerpUnclamped(l1s, l1e, LineIntersectionRate(l1s, l1e, l2s, l2e));
}

bool IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
    return Cross(c - b, p - b) >= 0 && Cross(b - a, p - a) >= 0 && Cross(a - c, p - c) >= 0;
}

bool IsInsideQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 p) {
    // The quad is split along a-c, and each half is listed in reverse to give IsInsideTriangle the
    // anticlockwise order it needs.
    return IsInsideTriangle(a, c, b, p) || IsInsideTriangle(a, d, c, p);
}

float CalculateArea(std::span<const Vector2> polygon, int start, int count) {
    float sum = 0;
    // The clockwise square (0, 0), (0, 2), (2, 2), (2, 0) sums to 8, an area of 4.
    ForEachEdge(polygon, start, count, [&](Vector2 from, Vector2 to) { sum += Cross(to, from); });
    return sum / 2;
}

Vector2 CalculateCenterOfMass(std::span<const Vector2> polygon, int start, int count) {
    Vector2 sum{0, 0};
    ForEachEdge(polygon, start, count, [&](Vector2 from, Vector2 to) { sum += (from + to) * Cross(to, from); });
    // The signed area cancels the sign of the sum, so either winding works, but the area must not
    // be zero.
    return sum * (1.f / 6 / CalculateArea(polygon, start, count));
}

void FindAxises(Vector3 normal, Vector3& a1, Vector3& a2) {
    a1 = Cross(normal, kUp);
    // A normal close to vertical has almost no cross product with kUp, so kRight stands in.
    if (SqrLength(a1) < 0.001f) a1 = Cross(normal, kRight);
    a2 = Cross(normal, a1);
}

}  // namespace Varkel::GeometryUtils
