/*
 * Records where the object has been as a queue of timed points and draws them as strips of quads
 * that face the viewer. `Advance` adds points at the back and drops expired ones from the front,
 * and `Draw` turns each point's age into width and colour. `_pen` holds the open stroke's last
 * position; without it the next point starts a new stroke.
 */
#include "platform/render/trail_renderer.h"

#include "platform/reflect/describe.h"
#include "platform/render/draw_list.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(TrailRenderer, time, startWidth, endWidth, color, minVertexDistance, emitting, autodestruct);

void TrailRenderer::Clear() {
    _points.clear();
    _pen.reset();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Advance() {
    const float now = Time::Now();
    const Vector3 here = GetTransform().Position();
    if (!emitting) {
        // Ends the stroke, so that emitting again elsewhere does not draw a ribbon across the gap.
        _pen.reset();
    } else if (!_pen || Distance(*_pen, here) > minVertexDistance) {
        // The object rested until its points expired, but the stroke is still open. The resting
        // place goes back in, dated one frame ago, so that the ribbon starts there.
        if (_pen && _points.empty()) _points.push_back({*_pen, now - Time::Delta(), true});
        _points.push_back({here, now, !_pen});
        _pen = here;
    }
    while (!_points.empty() && now - _points.front().born >= time) _points.pop_front();
    if (autodestruct && _points.empty()) GetSceneObject().Destroy();
}

Bounds TrailRenderer::GetBounds() const {
    Bounds bounds{_points.empty() ? GetTransform().Position() : _points.back().position};
    for (const Point& point : _points) bounds.Encapsulate(point.position);
    bounds.Expand(std::max(startWidth, endWidth));
    return bounds;
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        const bool joinsOlder = i > 0 && !point.startsStroke;
        const bool joinsNewer = i + 1 < _points.size() && !_points[i + 1].startsStroke;
        // The flags count as 0 or 1: the direction runs from the older neighbour to the newer, and
        // at either end of a stroke the point stands in for the missing one.
        const Vector3 along = _points[i + joinsNewer].position - _points[i - joinsOlder].position;
        // From 0 when new to 1 when expired: with a `time` of 0.3, a point 0.15 seconds old gets
        // 0.5.
        const float age = (Time::Now() - point.born) / time;
        const Vector3 across =
            Normalize(Cross(along, point.position - list.GetView().position)) * (Lerp(startWidth, endWidth, age) / 2);

        const auto first = static_cast<uint32_t>(vertices.size());
        const uint32_t tint = PackColor(color.Evaluate(age));
        vertices.push_back({point.position - across, {age, 0}, tint});
        vertices.push_back({point.position + across, {age, 1}, tint});
        // Each point adds two vertices. For the second point `first` is 2, and the quad to the
        // older point is 0, 1, 2 and 1, 3, 2.
        if (joinsOlder) indices.insert(indices.end(), {first - 2, first - 1, first, first - 1, first + 1, first});
    }
    list.Add({.vertices = vertices,
              .indices = indices,
              .material = SharedMaterial(),
              .sortingOrder = sortingOrder,
              .sortPoint = GetBounds().center});
}

}  // namespace Varkel
