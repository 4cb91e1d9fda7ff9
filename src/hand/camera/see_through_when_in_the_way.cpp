#include "hand/camera/see_through_when_in_the_way.h"

#include "control/camera/camera_controller.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/time.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {
namespace {

/// Below this a scale counts as this, so that a mesh shrunk to nothing does not make the room round the hand endless.
constexpr float kLeastScale = 1e-4f;

/// Whether the stretch of line from `from` to `to` passes through the renderer's mesh box, grown by `margin` world
/// units on every side. The test runs in the mesh's own space, so that a turned or scaled box stays tight.
bool Crosses(const AMeshRenderer& renderer, Vector3 from, Vector3 to, float margin) {
    const Transform& place = renderer.GetTransform();
    const Vector3 start = place.InverseTransformPoint(from);
    const Vector3 end = place.InverseTransformPoint(to);
    const float length = Length(end - start);
    Bounds box = renderer.mesh->GetBounds();
    box.extents += margin / Max(Abs(place.LossyScale()), Vector3(kLeastScale));
    if (length == 0) return box.Contains(start);
    const std::optional<float> entry = box.Raycast(Ray(start, end - start));
    return entry && *entry <= length;
}

}  // namespace

VARKEL_FIELDS(SeeThroughWhenInTheWay, seenAlpha, fadeSeconds, handRadius);

void SeeThroughWhenInTheWay::OnFirstFrame() {
    for (AMeshRenderer* renderer : GetComponentsInChildren<AMeshRenderer>(Inactive::Include)) {
        _parts.push_back({*renderer, renderer->color});
    }
    for (Text3D* text : GetComponentsInChildren<Text3D>(Inactive::Include)) {
        _writings.push_back({*text, text->color, text->outlineColor, text->shadow});
    }
}

void SeeThroughWhenInTheWay::OnLateFrame() {
    const float step = fadeSeconds > 0 ? Time::Delta() * (1 - seenAlpha) / fadeSeconds : 1;
    const float alpha = IsInTheWay() ? std::max(seenAlpha, _alpha - step) : std::min(1.f, _alpha + step);
    if (alpha != _alpha) Draw(alpha);
}

void SeeThroughWhenInTheWay::OnDisable() {
    Draw(1);
}

bool SeeThroughWhenInTheWay::IsInTheWay() {
    const Camera* camera = Camera::Main();
    CameraController* rig = camera ? camera->GetComponentInParent<CameraController>() : nullptr;
    const CameraController::ICameraUpdater* view = rig ? rig->ActiveUpdater() : nullptr;
    const Transform* hand = view ? view->Chased() : nullptr;
    if (!hand) return false;

    const Vector3 eye = camera->GetTransform().Position();
    const Vector3 toHand = hand->Position() - eye;
    // Up to the near side of the hand: what stands just behind it hides nothing.
    const Vector3 end = eye + toHand * std::max(0.f, 1 - handRadius / std::max(Length(toHand), handRadius));
    return std::ranges::any_of(_parts, [&](const Part& part) {
        const AMeshRenderer* renderer = part.renderer.Get();
        return renderer && renderer->mesh && renderer->IsActiveAndEnabled() && Crosses(*renderer, eye, end, handRadius);
    });
}

void SeeThroughWhenInTheWay::Draw(float alpha) {
    _alpha = alpha;
    for (const Part& part : _parts) {
        if (part.renderer) part.renderer->color = part.color.WithAlpha(part.color.a * alpha);
    }
    for (const Writing& writing : _writings) {
        if (!writing.text) continue;
        writing.text->color = writing.color.WithAlpha(writing.color.a * alpha);
        writing.text->outlineColor = writing.outline.WithAlpha(writing.outline.a * alpha);
        writing.text->shadow = writing.shadow * alpha;
    }
}

}  // namespace Varkel::Kolvark
