/*
 * Cuts convex polygons in the element's own space, moves them to the canvas, trims them to the
 * clip and hands the triangles to the mesh. `Box` builds a quad for `Polygons`, which runs `Cut`
 * and `MoveToCanvas` on one polygon at a time. These steps share `_polygon`, and they read
 * `state`, which must be set before drawing.
 */
#include "platform/ui/draw/canvas_painter.h"

#include <algorithm>

namespace Varkel {
namespace {

/// Room around a rounded box for the pixels that smooth its edge.
constexpr float kSmoothingMargin = 2;
/// A half size that keeps the shader's edge out of sight, so that square boxes meet without a seam.
constexpr float kEdgeless = 1e6f;

// Shape, style and slot are kept from `a`, as the shader does not interpolate them either.
CanvasVertex Between(CanvasVertex a, const CanvasVertex& b, float t) {
    a.position = Lerp(a.position, b.position, t);
    a.uv = Lerp(a.uv, b.uv, t);
    a.local = Lerp(a.local, b.local, t);
    a.color = Lerp(a.color, b.color, t);
    return a;
}

}  // namespace

void CanvasPainter::Box(const CanvasBox& box, std::span<const HalfPlane> cuts) {
    // The negated test also rejects a size that is not a number.
    if (!(box.rect.width > 0 && box.rect.height > 0) || (box.top.a <= 0 && box.bottom.a <= 0)) return;

    const bool hasEdge = box.radius > 0 || box.softness > 0 || box.ring > 0;
    const Vector2 half = hasEdge ? box.rect.Size() / 2.f : Vector2(kEdgeless);
    const Vector4 shape(half, std::min({box.radius, half.x, half.y}), box.ring);
    const Vector3 style(box.picture ? CanvasVertex::kPicture : CanvasVertex::kBox, box.softness, 0);

    std::array<CanvasVertex, 4> quad;
    const auto corners = Corners(Grown(box.rect, hasEdge ? box.softness + kSmoothingMargin : 0));
    std::ranges::transform(corners, quad.begin(), [&](Vector2 corner) {
        // Corners moved out by the margin get shares outside 0 to 1, so the picture keeps its
        // scale: a box 100 wide, grown by 2, has shares from -0.02 to 1.02.
        const Vector2 share = (corner - box.rect.Min()) / box.rect.Size();
        return CanvasVertex{.position = ToVector3(corner),
                            .uv = box.uv.Min() + share * box.uv.Size(),
                            .local = corner - box.rect.Center(),
                            .color = Lerp(box.bottom, box.top, share.y).ToVector4(),
                            .shape = shape,
                            .style = style};
    });
    Polygons(quad, quad.size(), box.picture, cuts);
}

void CanvasPainter::Polygons(std::span<const CanvasVertex> corners, size_t cornersEach, const Texture* picture,
                             std::span<const HalfPlane> cuts) {
    _vertices.clear();
    _indices.clear();
    for (; corners.size() >= cornersEach; corners = corners.subspan(cornersEach)) {
        _polygon.assign(corners.begin(), corners.begin() + cornersEach);
        for (const HalfPlane& cut : cuts) Cut(cut);
        MoveToCanvas();

        const auto first = uint32_t(_vertices.size());
        // Fans out from the first corner: 5 corners give 3 triangles, and a polygon cut down to
        // nothing gives none.
        for (uint32_t i = 2; i < _polygon.size(); ++i)
            _indices.insert(_indices.end(), {first, first + i - 1, first + i});
        _vertices.insert(_vertices.end(), _polygon.begin(), _polygon.end());
    }
    _mesh.Add(_vertices, _indices, picture, state.depthTest);
}

void CanvasPainter::MoveToCanvas() {
    for (CanvasVertex& vertex : _polygon) {
        vertex.position = MultiplyPoint(state.toCanvas, vertex.position);
        vertex.color *= state.tint.ToVector4();
        vertex.style.z = state.greyness;
    }
    if (!state.clip) return;
    // Comes after the move because the clip is in canvas units, whereas `cuts` are in the
    // element's own.
    Cut({{1, 0}, state.clip->x});
    Cut({{0, 1}, state.clip->y});
    Cut({{-1, 0}, -state.clip->XMax()});
    Cut({{0, -1}, -state.clip->YMax()});
}

void CanvasPainter::Cut(const HalfPlane& keep) {
    const auto depth = [&](const CanvasVertex& v) { return Dot(keep.normal, ToVector2(v.position)) - keep.offset; };
    _uncut.swap(_polygon);
    _polygon.clear();
    for (size_t i = 0; i < _uncut.size(); ++i) {
        const CanvasVertex& from = _uncut[i];
        const CanvasVertex& to = _uncut[(i + 1) % _uncut.size()];
        const float a = depth(from);
        const float b = depth(to);
        if (a >= 0) _polygon.push_back(from);
        // An edge that crosses the line gets a new corner there: depths of 3 and -1 put it 3 / 4
        // of the way along. One depth is negative and the other is not, so the divisor cannot be
        // zero.
        if ((a >= 0) != (b >= 0)) _polygon.push_back(Between(from, to, a / (a - b)));
    }
}

}  // namespace Varkel
