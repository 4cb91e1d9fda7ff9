/*
 * Fits a canvas to the screen or camera, converts points between canvas and screen, and walks its
 * objects to build a mesh. One recursive walk serves both drawing and hit tests; each child gets
 * its own copy of the state, so changes reach descendants but not siblings. An enabled canvas is
 * registered with the canvas system, which refreshes the outermost ones before they are drawn.
 */
#include "platform/ui/canvas.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_modifier.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/draw/canvas_painter.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/graphic.h"

namespace Varkel {

namespace {

const TemplateShorthand kCanvasKey("canvas", "Canvas");

void VisitTree(SceneObject& object, CanvasState state, Canvas::Purpose purpose, const Canvas::Visitor& visit) {
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && !canvas->Enabled()) return;
    for (const ICanvasModifier* modifier : object.GetComponents<ICanvasModifier>()) {
        // The modifier interface is not itself a component, so the cast crosses over to that base
        // to reach `Enabled`. A modifier that is no component would make it throw.
        if (!dynamic_cast<const Component&>(*modifier).Enabled()) continue;
        if (purpose == Canvas::Purpose::Drawing) modifier->Decorate(state);
        modifier->Modify(state);
    }
    // This ends the walk for the whole subtree: a child cannot become visible under a transparent
    // parent, nor catch pointers under one that lets them through.
    if (purpose == Canvas::Purpose::Drawing ? state.tint.a <= 0 : !state.blocksPointers) return;

    visit(object, state);
    for (Transform* child : object.GetTransform().Children()) {
        if (!child->GetSceneObject().ActiveSelf()) continue;
        CanvasState inner = state;
        inner.toCanvas *= child->LocalToParent();
        VisitTree(child->GetSceneObject(), inner, purpose, visit);
    }
}

}  // namespace

VARKEL_FIELDS(Canvas, mode, worldCamera, planeDistance, sortingOrder, referenceSize);

Camera* Canvas::GetCamera() const {
    return worldCamera ? worldCamera.Get() : Camera::Main();
}

Canvas::Mode Canvas::EffectiveMode() const {
    if (mode != Mode::Camera) return mode;
    const Camera* camera = GetCamera();
    return camera && camera->IsActiveAndEnabled() ? Mode::Camera : Mode::Overlay;
}

Canvas& Canvas::Root() {
    return *RectTransform::Of(*this).GetCanvas();
}

float Canvas::ScaleFactor() const {
    const Vector2 ratios = Engine::Get<Screen>().Size() / referenceSize;
    // The smaller ratio makes the whole reference area fit. With a reference of 1080 by 1920, a
    // screen of 2160 by 2880 gives ratios 2 and 1.5, so the factor is 1.5 and `ScreenSize` is 1440
    // by 1920.
    return std::min(ratios.x, ratios.y);
}

Vector2 Canvas::ScreenSize() const {
    return Engine::Get<Screen>().Size() / ScaleFactor();
}

std::optional<Vector2> Canvas::ScreenToCanvas(Vector2 screenPosition) const {
    // The screen's origin falls on the rectangle's minimum corner. At a factor of 1.5, pixel (150,
    // 300) lies (100, 200) units from that corner.
    if (mode != Mode::World) return screenPosition / ScaleFactor() + RectTransform::Of(*this).GetRect().Min();

    const Camera* camera = GetCamera();
    if (!camera) return std::nullopt;
    const Transform& transform = GetTransform();
    const Ray ray = camera->ScreenPointToRay(screenPosition);
    // The canvas lies in the plane through its position, facing along its forward axis. The hit is
    // taken into local space, where z can be dropped.
    const auto distance = Plane::FromNormalAndPoint(transform.Forward(), transform.Position()).Raycast(ray);
    if (!distance) return std::nullopt;
    return ToVector2(transform.InverseTransformPoint(ray.GetPoint(*distance)));
}

Vector2 Canvas::CanvasToScreen(Vector2 point) const {
    if (mode != Mode::World) return (point - RectTransform::Of(*this).GetRect().Min()) * ScaleFactor();
    const Camera* camera = GetCamera();
    // Without a camera this gives (0, 0), whereas `ScreenToCanvas` gives nothing.
    return camera ? ToVector2(camera->WorldToScreenPoint(GetTransform().TransformPoint(ToVector3(point)))) : Vector2();
}

void Canvas::Refresh() {
    if (mode != Mode::World && &Root() == this) CoverScreen();
    Layout::Rebuild(GetSceneObject());
}

void Canvas::Visit(Purpose purpose, const Visitor& visit) {
    VisitTree(GetSceneObject(), {}, purpose, visit);
}

CanvasMesh Canvas::BuildMesh() {
    CanvasMesh mesh;
    CanvasPainter painter(mesh);
    Visit(Purpose::Drawing, [&](SceneObject& object, const CanvasState& state) {
        for (const Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            // Starts afresh for each graphic, so that one material's tint and depth test do not
            // carry over to the next graphic on the object.
            painter.state = state;
            if (const Material* material = graphic->material.Get()) {
                painter.state.tint = state.tint * material->color;
                painter.state.depthTest = material->depthTest;
            }
            graphic->Paint(painter);
        }
    });
    return mesh;
}

void Canvas::OnEnable() {
    Engine::Get<CanvasSystem>().Add(*this);
    if (mode != Mode::World && &Root() == this) CoverScreen();
}

void Canvas::OnDisable() {
    Engine::Get<CanvasSystem>().Remove(*this);
}

void Canvas::CoverScreen() {
    // An overlay's world units are pixels, so its centre is the middle of the screen: (540, 960)
    // at 1080 by 1920.
    Pose pose{ToVector3(Engine::Get<Screen>().Size() / 2.f)};
    float scale = ScaleFactor();
    if (EffectiveMode() == Mode::Camera) {
        // `EffectiveMode` reports a camera canvas only when there is a camera, which makes this
        // dereference valid.
        const Camera& camera = *GetCamera();
        const Transform& eye = camera.GetTransform();
        // Half the height that the camera sees at the plane's distance. For a 60 degree view at
        // distance 1 it is tan 30°, about 0.577; a canvas 1920 units high then gets a scale of
        // 1.155 / 1920, about 0.0006.
        const float halfHeight =
            camera.orthographic ? camera.orthographicSize : planeDistance * std::tan(camera.fieldOfView / 2 * kDeg2Rad);
        pose = {eye.Position() + eye.Forward() * planeDistance, eye.Rotation()};
        scale = 2 * halfHeight / ScreenSize().y;
    }

    Transform& transform = GetTransform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Only the local scale can be set, so the parent's world scale is divided out.
    transform.SetLocalScale(scale / (transform.Parent() ? transform.Parent()->LossyScale() : kOne));
}

}  // namespace Varkel
