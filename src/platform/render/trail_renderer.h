#pragma once

#include <deque>

#include "platform/math/color_gradient.h"
#include "platform/render/renderer.h"

namespace Varkel {

/// Draws a ribbon, turned to the camera, along the way that its object has come.
class TrailRenderer : public Renderer {
    VARKEL_TYPE(TrailRenderer, Renderer);

    /// Seconds that a point lasts.
    float time = 0.3f;
    float startWidth = 0.5f;
    float endWidth = 0;
    /// From the newest point to the oldest.
    ColorGradient color;
    float minVertexDistance = 0.1f;
    /// While off, no points are added and those there are fade as usual.
    bool emitting = true;
    /// Destroys the object once there are no points left. An object that stands still leaves none.
    bool autodestruct = false;

    void Clear();
    int PositionCount() const { return static_cast<int>(_points.size()); }

    Bounds GetBounds() const override;

private:
    struct Point {
        Vector3 position;
        float born;
        /// Not joined to the older point next to it.
        bool startsStroke;
    };

    void OnDisable() override;
    void Advance() override;
    void Draw(DrawList& list) override;
    bool IsEmpty() const override { return _points.empty() && !emitting; }

    /// Oldest first.
    std::deque<Point> _points;
    /// Where the last point was added, while the stroke goes on.
    std::optional<Vector3> _pen;
};

}  // namespace Varkel
