#pragma once

#include <functional>
#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "visuals/interfaces/polygon_visualizer.h"
#include "visuals/polygons/polygon_calculator.h"

namespace Varkel {

class BezierPath3D;
class PolygonCollider2D;

/// Colliders and smoothed outlines for polygon platforms. The shared scratch lists make it not re-entrant.
namespace PolygonUtilities {

/// A polygon collider on `target` with the outline, or a band of `thicknessForNoFill` along it for a `noFill`
/// polygon; the first form turns every point by `rotation`.
PolygonCollider2D& AddCollider(SceneObject& target, const Polygon& polygon, Quaternion rotation,
                               float thicknessForNoFill);
PolygonCollider2D& AddCollider(SceneObject& target, const Polygon& polygon, float thicknessForNoFill);

/// A closed band of `thickness` round an open line of at least two corners: along its left side, and back along
/// its right. Bends do not widen it.
void LineToPolygon(const std::vector<Corner>& corners, float thickness, std::vector<Vector2>& output);

/// The path's points `subdivisionCount` times a segment, from its start.
std::vector<Corner> SamplePath(const BezierPath3D& path, int subdivisionCount);

/// The outline as a closed smooth curve, about `subdivisionCount` points for each given edge, the first at the first
/// corner.
std::vector<Corner> Subdivide(const std::vector<Corner>& corners, int subdivisionCount, float cubicness);
/// Each polygon with smoothed corners; below 2 the polygons as they are.
std::vector<Polygon> GetSubdividedPolygon(const std::vector<Polygon>& polygons, int subdivisionCount, float cubicness);

/// Cuts the list, or pads it with defaults, to `newCount`.
template <class T>
void SetCount(std::vector<T>& list, int newCount) {
    list.resize(static_cast<size_t>(std::max(newCount, 0)));
}

/// One `T` for each polygon, from those on the renderer's object and below. Missing ones are made by `generate`;
/// when there are too many, the object's children are destroyed and all are made anew.
template <class T>
std::vector<T*> GetControllersWithSanityCheckTryFix(IPolygonRenderer& renderer, const std::vector<Polygon>& polygons,
                                                    const std::function<T&(Transform&)>& generate) {
    Transform* transform = renderer.GetTransform();
    if (!transform) return {};
    std::vector<T*> found = transform->template GetComponentsInChildren<T>(Inactive::Include);
    if (found.size() > polygons.size()) {
        PolygonCalculator::DestroyChildrenNow(*transform);
        found.clear();
    }
    while (found.size() < polygons.size()) found.push_back(&generate(*transform));
    return found;
}

}  // namespace PolygonUtilities

}  // namespace Varkel
