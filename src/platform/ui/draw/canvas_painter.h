#pragma once

#include <span>
#include <vector>

#include "platform/math/math.h"
#include "platform/ui/draw/canvas_mesh.h"
#include "platform/ui/draw/canvas_state.h"

namespace Varkel {

/// A rounded box, plain or filled with a picture.
struct CanvasBox {
    Rect rect;
    Color top = kWhite;
    Color bottom = top;
    float radius = 0;
    float softness = 0;  ///< Distance over which the edge fades, to either side.
    float ring = 0;      ///< When positive, only a band this thick inside the edge is drawn.
    const Texture* picture = nullptr;
    Rect uv{0, 0, 1, 1};
};

/// The side of a line on which `Dot(normal, point) >= offset`.
struct HalfPlane {
    Vector2 normal;
    float offset = 0;
};

/// Turns shapes in an element's own space into clipped triangles on its canvas.
class CanvasPainter {
public:
    explicit CanvasPainter(CanvasMesh& mesh) : _mesh(mesh) {}

    CanvasState state;

    /// Draws the part of a box that lies within every one of `cuts`.
    void Box(const CanvasBox& box, std::span<const HalfPlane> cuts = {});
    /// Draws corners that go round convex polygons, `cornersEach` at a time.
    void Polygons(std::span<const CanvasVertex> corners, size_t cornersEach, const Texture* picture,
                  std::span<const HalfPlane> cuts = {});

private:
    void Cut(const HalfPlane& keep);
    void MoveToCanvas();

    CanvasMesh& _mesh;
    std::vector<CanvasVertex> _polygon;
    std::vector<CanvasVertex> _uncut;
    std::vector<CanvasVertex> _vertices;
    std::vector<uint32_t> _indices;
};

/// The corners of a rectangle, going round from the bottom left.
inline std::array<Vector2, 4> Corners(const Rect& rect) {
    return {rect.Min(), Vector2(rect.x, rect.YMax()), rect.Max(), Vector2(rect.XMax(), rect.y)};
}

/// A rectangle made larger by `margin` on every side and moved by `offset`.
inline Rect Grown(const Rect& rect, float margin, Vector2 offset = {}) {
    return Rect::FromMinMax(rect.Min() - margin + offset, rect.Max() + margin + offset);
}

/// A rectangle without its left, bottom, right and top margins.
inline Rect Inset(const Rect& rect, Vector4 margins) {
    return Rect::FromMinMax(rect.Min() + Vector2(margins.x, margins.y), rect.Max() - Vector2(margins.z, margins.w));
}

}  // namespace Varkel
