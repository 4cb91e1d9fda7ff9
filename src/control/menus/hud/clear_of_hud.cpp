#include "control/menus/hud/clear_of_hud.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {
namespace {

/// The HUD is laid out for this size.
constexpr Vector2 kReferenceSize{1080, 1920};
/// What two of them keep between them, in pixels of that layout.
constexpr float kGap = 8;

/// Those that are enabled, for each to see whom it must give way to.
std::vector<ClearOfHud*>& Placed() {
    static std::vector<ClearOfHud*> placed;
    return placed;
}

float LayoutScale(Vector2 screen) {
    return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

Rect Grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

void Include(std::optional<Rect>& total, const Rect& rect) {
    total = total ? Rect::FromMinMax(glm::min(total->Min(), rect.Min()), glm::max(total->Max(), rect.Max())) : rect;
}

/// The screen rectangle around a box in the world; none when part of it lies behind the camera.
std::optional<Rect> OnScreen(const Camera& camera, const Bounds& bounds) {
    std::optional<Rect> rect;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 point =
            bounds.center + bounds.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 screen = camera.WorldToScreenPoint(point);
        if (screen.z <= 0) return std::nullopt;
        Include(rect, {screen.x, screen.y, 0, 0});
    }
    return rect;
}

}  // namespace

VARKEL_FIELDS(ClearOfHud, top, sides, bottom, rank);

void ClearOfHud::OnEnable() {
    Placed().push_back(this);
}

void ClearOfHud::OnDisable() {
    std::erase(Placed(), this);
}

std::optional<Rect> ClearOfHud::ShownRect(const Camera& camera) const {
    std::optional<Rect> shown;
    const auto add = [&](const Renderer& renderer) {
        if (!renderer.IsActiveAndEnabled()) return;
        const Bounds bounds = renderer.GetBounds();
        if (bounds.extents == Vector3(0)) return;
        if (const std::optional<Rect> rect = OnScreen(camera, bounds)) Include(shown, *rect);
    };
    for (const Text3D* text : GetComponentsInChildren<Text3D>()) {
        if (!text->text.empty()) add(*text);
    }
    // A mask is not seen, and slides about over what it masks.
    for (const SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>()) {
        if (sprite->sprite && sprite->maskInteraction != MaskInteraction::Mask) add(*sprite);
    }
    for (const Canvas* canvas : GetComponentsInChildren<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->mode == Canvas::Mode::World) {
            const Rect rect = RectTransform::Of(*canvas).ScreenRect();
            if (rect.width > 0 && rect.height > 0) Include(shown, rect);
        }
    }
    return shown;
}

Rect ClearOfHud::FreeArea(Vector2 screen) const {
    const float scale = LayoutScale(screen);
    return {sides * scale, bottom * scale, std::max(screen.x - 2 * sides * scale, 0.f),
            std::max(screen.y - (top + bottom) * scale, 0.f)};
}

void ClearOfHud::OnFirstFrame() {
    _rest = GetTransform().LocalPosition();
}

void ClearOfHud::OnLateFrame() {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(_rest);
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // What it floats over has gone out of view, and it goes with it rather than be pulled in alone.
    if (const Transform* over = transform.Parent()) {
        const Vector3 at = camera->WorldToScreenPoint(over->Position());
        const Vector2 screen = camera->PixelSize();
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return;
    }
    const std::optional<Rect> shown = ShownRect(*camera);
    if (!shown) return;

    const Rect free = FreeArea(camera->PixelSize());
    Vector2 shift{0};
    if (shown->width > free.width) {
        shift.x = free.Center().x - shown->Center().x;
    } else if (shown->x < free.x) {
        shift.x = free.x - shown->x;
    } else if (shown->XMax() > free.XMax()) {
        shift.x = free.XMax() - shown->XMax();
    }
    if (shown->YMax() > free.YMax()) {
        shift.y = free.YMax() - shown->YMax();
    } else if (shown->y < free.y) {
        shift.y = free.y - shown->y;
    }
    shift.y += GiveWay(*camera, {shown->x + shift.x, shown->y + shift.y, shown->width, shown->height}, free);
    if (shift == Vector2(0)) return;

    // Across the view, at the depth where it stands, so that it keeps its size on the screen.
    const Vector3 at = camera->WorldToScreenPoint(transform.Position());
    transform.SetPosition(camera->ScreenToWorldPoint(at + Vector3(shift, 0)));
}

float ClearOfHud::GiveWay(const Camera& camera, const Rect& shown, const Rect& free) const {
    const float gap = kGap * LayoutScale(camera.PixelSize());
    Rect moved = shown;
    for (const ClearOfHud* other : Placed()) {
        if (other->rank <= rank) continue;
        // Where the other stands now: this frame's place once it has been placed, else the last frame's.
        const std::optional<Rect> theirs = other->ShownRect(camera);
        if (!theirs || !Grown(*theirs, gap).Overlaps(moved)) continue;
        // Over the other, as a name or a mark over a head would be, unless only below it is there room.
        const float up = theirs->YMax() + gap - moved.y;
        const float down = theirs->y - gap - moved.YMax();
        const bool fitsUp = moved.YMax() + up <= free.YMax();
        const bool fitsDown = moved.y + down >= free.y;
        moved.y += fitsUp || !fitsDown ? up : down;
    }
    return moved.y - shown.y;
}

}  // namespace Varkel::Kolvark
