/*
 * Makes polygon colliders and smooths outlines by running a closed Bezier path through their
 * corners. Both AddCollider forms meet in InternalAddCollider, which gathers either the closed
 * outline or the band from LineToPolygon and then hands the points to the collider.
 * GetSubdividedPolygon sends each polygon through Subdivide, which fills the shared path and
 * leaves the sampling to SamplePath. The scratch lists live on between calls, so each user clears
 * its list before filling it.
 */
#include "visuals/polygons/platforms/polygon_utilities.h"

#include "core/geometry/bezier_path_3d.h"
#include "platform/physics2d/colliders_2d.h"
#include "platform/scene/engine.h"

namespace Varkel::PolygonUtilities {
namespace {

/// The lists that every call shares.
struct Scratch {
    std::vector<Vector2> s_tempPoints;
    BezierPath3D BezierCache;
};

Vector2 LeftNormal(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = Length(d);
    // Points that practically coincide give a zero normal, which avoids dividing by a length near
    // zero.
    return length > 1e-12f ? Vector2(-d.y, d.x) / length : Vector2{};
}

PolygonCollider2D& InternalAddCollider(SceneObject& target, const Polygon& polygon, Quaternion rotation,
                                       bool hasRotation, float thicknessForNoFill) {
    auto& collider = target.AddComponent<PolygonCollider2D>();
    std::vector<Vector2>& points = Engine::Get<Scratch>().s_tempPoints;
    points.clear();
    if (polygon.noFill) {
        if (polygon.corners.size() >= 2) LineToPolygon(polygon.corners, thicknessForNoFill, points);
    } else {
        polygon.AddPositions2List(points, true);
    }
    // The component has already been added, so an outline without points still yields a collider,
    // one whose points were never set.
    if (points.empty()) return collider;
    if (hasRotation) {
        for (Vector2& point : points) point = Vector2(rotation * Vector3(point, 0));
    }
    collider.SetPoints(points);
    return collider;
}

}  // namespace

PolygonCollider2D& AddCollider(SceneObject& target, const Polygon& polygon, Quaternion rotation,
                               float thicknessForNoFill) {
    return InternalAddCollider(target, polygon, rotation, true, thicknessForNoFill);
}

PolygonCollider2D& AddCollider(SceneObject& target, const Polygon& polygon, float thicknessForNoFill) {
    return InternalAddCollider(target, polygon, kIdentity, false, thicknessForNoFill);
}

// Left-side points fill output from the front and right-side points from the back, so corner i
// owns the slots i and 2n - 1 - i and the ring closes without crossing. For (0,0) to (4,0) with
// thickness 2 the result is (0,1), (4,1), (4,-1), (0,-1).
void LineToPolygon(const std::vector<Corner>& corners, float thickness, std::vector<Vector2>& output) {
    const int n = static_cast<int>(corners.size());
    output.clear();
    if (n < 2) return;
    output.resize(2 * n);
    const float h = thickness / 2;
    const auto at = [&](int i) { return corners[i].position; };

    const Vector2 first = LeftNormal(at(0), at(1));
    output[0] = at(0) + first * h;
    output[2 * n - 1] = at(0) - first * h;
    for (int i = 1; i < n - 1; ++i) {
        const Vector2 incoming = LeftNormal(at(i - 1), at(i)), outgoing = LeftNormal(at(i), at(i + 1));
        const Vector2 sum = incoming + outgoing;
        const float length = Length(sum);
        // Where the line doubles straight back, the two normals cancel out and there is no average
        // direction, so the outgoing normal is used.
        const Vector2 middle = length > 0 ? sum / length : outgoing;
        output[i] = at(i) + middle * h;
        output[2 * n - 1 - i] = at(i) - middle * h;
    }
    const Vector2 last = LeftNormal(at(n - 2), at(n - 1));
    output[n - 1] = at(n - 1) + last * h;
    output[n] = at(n - 1) - last * h;
}

std::vector<Corner> Subdivide(const std::vector<Corner>& corners, int subdivisionCount, float cubicness) {
    BezierPath3D& path = Engine::Get<Scratch>().BezierCache;
    path.Points().ClearFast();
    // A corner on top of the one before it has no direction for its controls to take, so it is left out.
    for (const Corner& corner : corners) {
        const Vector3 position(corner.position, 0);
        const int count = path.Points().Count();
        if (count > 0 && Distance(path.Points().array[count - 1].position, position) < 0.0001f) continue;
        path.Points().Add({.position = position});
    }
    // The path is closed, so a last point on top of the first would add a segment without length.
    // Corners (0,0), (1,0), (1,1), (0,0) leave three points.
    while (path.Points().Count() > 1 && Distance(path.Points().array[path.Points().Count() - 1].position,
                                                 path.Points().array[0].position) < 0.0001f) {
        path.Points().RemoveLast();
    }
    path.controlMode = BezierPath3D::ControlMode::Automatic;
    path.closed = true;
    path.autoControlLength = cubicness;
    path.UpdateControlsForAuto();

    // If fewer than two distinct corners remain, the sampling returns no corners at all.
    return SamplePath(path, subdivisionCount);
}

std::vector<Corner> SamplePath(const BezierPath3D& path, int subdivisionCount) {
    std::vector<Corner> result;
    if (path.Points().Count() < 2) return result;
    // A count of 4 steps by 0.25 of a segment; zero and negative counts are raised to 1, which
    // keeps the division valid.
    const float step = 1.f / float(std::max(subdivisionCount, 1));
    BezierPath3D::SegmentEnumerator walker = path.GetEnumerator(step);
    while (walker.MoveForwardByPercent(step)) result.emplace_back(Vector2(walker.CurrentPoint()));
    return result;
}

std::vector<Polygon> GetSubdividedPolygon(const std::vector<Polygon>& polygons, int subdivisionCount, float cubicness) {
    if (subdivisionCount < 2) return polygons;
    std::vector<Polygon> result;
    result.reserve(polygons.size());
    for (const Polygon& polygon : polygons) {
        // Copied whole so that the flags, skin scale and height survive; only the corners are
        // replaced.
        Polygon smooth = polygon;
        smooth.corners = Subdivide(polygon.corners, subdivisionCount, cubicness);
        result.push_back(std::move(smooth));
    }
    return result;
}

}  // namespace Varkel::PolygonUtilities
