/*
 * Converts between an element's own space and its canvas, and keeps the clip as an upright
 * rectangle in canvas units.
 */
#include "platform/ui/draw/canvas_state.h"

namespace Varkel {

Rect CanvasState::ToCanvas(const Rect& local) const {
    const Bounds box = Bounds::FromMinMax(ToVector3(local.Min()), ToVector3(local.Max())).Transformed(toCanvas);
    return Rect::FromMinMax(ToVector2(box.Min()), ToVector2(box.Max()));
}

std::optional<Vector2> CanvasState::ToLocal(Vector2 point) const {
    const glm::mat2 axes(toCanvas);
    // A scale of zero on either axis leaves no inverse.
    if (glm::determinant(axes) == 0) return std::nullopt;
    return glm::inverse(axes) * (point - Vector2(toCanvas[3]));
}

bool CanvasState::Covers(const Rect& local, Vector2 point) const {
    const auto inside = ToLocal(point);
    return inside && local.Contains(*inside) && (!clip || clip->Contains(point));
}

void CanvasState::ClipTo(const Rect& local) {
    const Rect area = ToCanvas({local.x, local.y, std::max(local.width, 0.f), std::max(local.height, 0.f)});
    const Rect outer = clip.value_or(area);
    const Vector2 min = glm::max(area.Min(), outer.Min());
    // Areas that do not meet give an empty clip, not a negative one: 20 to 30 within 0 to 10
    // becomes 20 to 20.
    clip = Rect::FromMinMax(min, glm::max(min, glm::min(area.Max(), outer.Max())));
}

}  // namespace Varkel
