/*
 * Works out where a rectangle lies from its anchors, pivot, offset and size delta, and keeps the
 * object's transform in step. Sizes are computed on demand by climbing to the parent rectangle,
 * while positions are written to the transform by Drive. The last position written is remembered
 * in _driven, so a transform moved by other code is noticed and its new place is taken over as the
 * anchored position.
 */
#include "platform/ui/layout/rect_transform.h"

#include "platform/assets/content_reader.h"
#include "platform/assets/template_loader.h"
#include "platform/base/json.h"
#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/canvas_state.h"

namespace Varkel {

namespace {

const TemplateShorthand kRectKey("rect", "RectTransform");

/// The anchored region that content may ask for by name, beyond the nine points of `Alignment`.
std::optional<Rect> StretchedAnchors(std::string_view name) {
    // The four numbers are x, y, width and height: a width or height of 0 puts both anchors of
    // that axis at the same share, so "Wide" runs from (0, 0.5) to (1, 0.5).
    if (name == "Fill") return Rect{0, 0, 1, 1};
    if (name == "Wide") return Rect{0, 0.5f, 1, 0};
    if (name == "TopWide") return Rect{0, 1, 1, 0};
    if (name == "BottomWide") return Rect{0, 0, 1, 0};
    if (name == "Tall") return Rect{0.5f, 0, 0, 1};
    if (name == "LeftTall") return Rect{0, 0, 0, 1};
    if (name == "RightTall") return Rect{1, 0, 0, 1};
    return std::nullopt;
}

/// From an element's own space to that of its canvas. Unlike the way through the world, this stays exact however far
/// from the origin the camera is.
Matrix4 ToCanvas(const Transform& element, const Canvas& canvas) {
    // Climbs from the element to the canvas, putting each parent's matrix in front. The canvas
    // must be on the element's own object or above it, or the climb would never meet its end.
    Matrix4 matrix(1);
    for (const Transform* step = &element; step != &canvas.GetTransform(); step = step->Parent()) {
        matrix = step->LocalToParent() * matrix;
    }
    return matrix;
}

}  // namespace

VARKEL_FIELDS(RectTransform, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    auto& rect = object.AddComponent<RectTransform>();
    rect.FillParent({});
    rect.Drive();
    return rect;
}

RectTransform& RectTransform::Of(const Component& component) {
    return Of(component.GetSceneObject());
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return Rect::FromMinMax(-pivot * size, (1.f - pivot) * size);
}

Vector2 RectTransform::Size() const {
    if (const RectTransform* parent = Parent()) {
        // With equal anchors the region has no extent and the delta is the whole size. Otherwise a
        // parent 400 wide, anchors 0 to 1 and a delta of -40 give 360.
        return anchorMin == anchorMax ? sizeDelta : parent->Size() * (anchorMax - anchorMin) + sizeDelta;
    }
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->mode != Canvas::Mode::World ? canvas->ScreenSize() : sizeDelta;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = Parent();
    return parent ? parent->GetRect() : Rect();
}

Vector2 RectTransform::AnchoredPosition() const {
    // A transform moved since the last Drive wins over the stored field.
    return WasMoved() ? ToVector2(GetTransform().LocalPosition()) - AnchorPoint() : anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    anchoredPosition = position;
    // Forgets the last driven position, so that Drive takes the new field instead of reading the
    // old place back from the transform.
    _driven.reset();
    Drive();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    if (std::exchange(sizeDelta, delta) != delta) DriveWithChildren();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin && max == anchorMax) return;
    // Takes over any move of the transform while the old anchors still hold; measured from the new
    // ones, the same place would give another offset.
    Drive();
    anchorMin = min;
    anchorMax = max;
    DriveWithChildren();
}

void RectTransform::SetSize(RectAxis axis, float length) {
    Vector2 delta = sizeDelta;
    // Takes off what the anchors already supply: for a length of 300 in a parent of 400 with
    // anchors 0 to 1, the delta is -100. Without a parent it is the length itself.
    delta[axis] = length - ParentRect().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* outermost = nullptr;
    for (const Transform* step = &GetTransform(); step; step = step->Parent()) {
        // Goes on to the root instead of stopping at the first match, so a nested canvas gives way
        // to the one around it.
        if (auto* canvas = step->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

Rect RectTransform::ScreenRectOf(const Rect& local) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return {};
    const Rect area = CanvasState{.toCanvas = ToCanvas(GetTransform(), *canvas)}.ToCanvas(local);
    const Vector2 a = canvas->CanvasToScreen(area.Min());
    const Vector2 b = canvas->CanvasToScreen(area.Max());
    // Sorted again, as the mapping to the screen may swap the corners.
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPosition) const {
    const Canvas* canvas = GetCanvas();
    const auto point = canvas ? canvas->ScreenToCanvas(screenPosition) : std::nullopt;
    if (!point) return {};
    return CanvasState{.toCanvas = ToCanvas(GetTransform(), *canvas)}.ToLocal(*point).value_or(Vector2());
}

void RectTransform::Drive() {
    // An outermost rectangle is placed by its transform, or by its canvas.
    if (!Parent()) return;
    anchoredPosition = AnchoredPosition();
    // Kept for WasMoved, which compares it with the transform on the next call.
    _driven = AnchorPoint() + anchoredPosition;
    Transform& transform = GetTransform();
    const Vector3 position = ToVector3(*_driven, transform.LocalPosition().z);
    if (position != transform.LocalPosition()) transform.SetLocalPosition(position);
}

void RectTransform::ReadContent(const Json& json, ContentReader& reader) {
    // Read ahead of the loop because a margin is turned into an offset with the pivot.
    pivot = reader.ReadOr(json, "pivot", pivot);
    // In the order written, so that what a template adds wins over what it extends.
    for (const auto& [key, value] : json.Members()) {
        if (key == "position") reader.Read(value, anchoredPosition);
        if (key == "size") reader.Read(value, sizeDelta);
        if (key == "margin") FillParent(value.IsNumber() ? Vector4(value.AsFloat()) : reader.Read<Vector4>(value));
        if (key != "anchor") continue;

        const auto stretched = StretchedAnchors(value.AsString());
        anchorMin = stretched ? stretched->Min() : ToShares(reader.Read<Alignment>(value));
        anchorMax = stretched ? stretched->Max() : anchorMin;
        // Clears the delta along a stretched axis and keeps it along the others: a size of (100,
        // 40) followed by "Wide" becomes (0, 40). A "size" written after the anchor is taken as
        // the delta as it stands.
        sizeDelta *= 1.f - (anchorMax - anchorMin);
    }
    reader.ReadFields(json, *this, {"anchor", "position", "size", "margin"});
}

void RectTransform::FillParent(Vector4 margins) {
    anchorMin = Vector2(0);
    anchorMax = Vector2(1);
    sizeDelta = -Vector2(margins.x + margins.z, margins.y + margins.w);
    // The offset is that of the pivot: margins of 10 left and 30 right give a delta of -40 and,
    // with pivot 0.5, an offset of 10 - 20 = -10.
    anchoredPosition = Vector2(margins.x, margins.y) + sizeDelta * pivot;
}

RectTransform* RectTransform::Parent() const {
    for (const Transform* step = GetTransform().Parent(); step; step = step->Parent()) {
        if (auto* rect = step->GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // Between spread anchors the reference point lies at the pivot's share of the region; with
    // equal anchors it is the anchor itself.
    return parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

bool RectTransform::WasMoved() const {
    return _driven && *_driven != ToVector2(GetTransform().LocalPosition());
}

void RectTransform::DriveWithChildren() {
    Drive();
    // Children's anchor points depend on this rectangle's size, so a change here has to be carried
    // down.
    for (Transform* child : GetTransform().Children()) {
        if (auto* rect = child->GetComponent<RectTransform>()) rect->DriveWithChildren();
    }
}

}  // namespace Varkel
