#pragma once

#include <span>

#include "platform/math/vector.h"

/// Points, segments and polygons. The 2D ones lie in the x-y plane with y up.
namespace Varkel::GeometryUtils {

/// Where `point` projects onto the line: 0 at `l1`, 1 at `l2`. NaN when the two coincide.
template <class Vector>
float PointToLineProjection(Vector l1, Vector l2, Vector point) {
    return Dot(l2 - l1, point - l1) / SqrLength(l2 - l1);
}

/// The nearest point of the segment; `directionMultiplayer` receives the unclamped projection.
template <class Vector>
Vector NearestPointToLine(Vector l1, Vector l2, Vector point, float& directionMultiplayer) {
    const float t = directionMultiplayer = PointToLineProjection(l1, l2, point);
    return t <= 0 ? l1 : t >= 1 ? l2 : LerpUnclamped(l1, l2, t);
}

template <class Vector>
float LineToPointDistanceSqr(Vector l1, Vector l2, Vector point, float& directionMultiplayer) {
    return SqrLength(point - NearestPointToLine(l1, l2, point, directionMultiplayer));
}

/// The nearest point of a polyline. The indices name its segment, or `index1` its corner with `index2` at -1.
/// Without a segment it is zero and both are -1.
Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed, int& index1, int& index2);
Vector2 NearestPointToPolygon(std::span<const Vector2> points, Vector2 point, bool closed);

/// Whether `point` lies strictly anticlockwise of the line from `ls` to `le`.
bool PointLineRightSide(Vector2 ls, Vector2 le, Vector2 point);
/// `a` turned by the angle of `b` and scaled by its length.
Vector2 RotateVectorByVector(Vector2 a, Vector2 b);

/// Where line 1 crosses line 2: 0 at `l1s`, 1 at `l1e`. Not finite when they are parallel or `l1s` lies on line 2.
float LineIntersectionRate(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e);
Vector2 LineIntersectionPoint(Vector2 l1s, Vector2 l1e, Vector2 l2s, Vector2 l2e);

/// For an anticlockwise triangle; its edges count as inside.
bool IsInsideTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p);
/// For a clockwise quad.
bool IsInsideQuad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2 p);

/// Of the `count` points from `start`; positive when they run clockwise.
float CalculateArea(std::span<const Vector2> polygon, int start, int count);
Vector2 CalculateCenterOfMass(std::span<const Vector2> polygon, int start, int count);

/// Two directions across `normal` and each other, not normalised.
void FindAxises(Vector3 normal, Vector3& a1, Vector3& a2);

}  // namespace Varkel::GeometryUtils
