#include "platform/ui/canvas_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/draw/canvas_mesh.h"
#include "platform/ui/draw/canvas_shader.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_router.h"

namespace Varkel {

namespace {

/// What joins with what in a camera's drawing.
constexpr char kWorldCanvases = 0, kScreenCanvases = 0;

/// Canvases on the screen that are drawn one after the other go in one mesh, in clip space.
void DrawOnScreen(const View&, std::span<void* const> canvases) {
    CanvasMesh joined;
    for (void* each : canvases) {
        Canvas& canvas = *static_cast<Canvas*>(each);
        const Rect area = RectTransform::Of(canvas).GetRect();
        const Vector2 scale = 2.f / area.Size();
        joined.Append(canvas.BuildMesh(), Trs(ToVector3(-area.Center() * scale), kIdentity, Vector3(scale, 1)));
    }
    Engine::Get<CanvasShader>().DrawFlat(joined, {-1, -1, 2, 2});
}

/// World canvases that are drawn one after the other go in one mesh, with positions relative to the camera.
void DrawInWorld(const View& view, std::span<void* const> canvases) {
    CanvasMesh joined;
    for (void* each : canvases) {
        Canvas& canvas = *static_cast<Canvas*>(each);
        joined.Append(canvas.BuildMesh(), view.Relative(canvas.GetTransform().LocalToWorld()));
    }
    Engine::Get<CanvasShader>().DrawInWorld(joined, view.viewProjection);
}

bool IsInView(const Canvas& canvas, const View& view) {
    // Elements may stick out of their canvas, so it counts as twice its size.
    const Rect area = RectTransform::Of(canvas).GetRect();
    const Bounds bounds{ToVector3(area.Center()), ToVector3(area.Size())};
    return view.SeesLayer(canvas.GetSceneObject().GetLayer()) &&
           Frustum(view).Touches(bounds.Transformed(canvas.GetTransform().LocalToWorld()));
}

/// Grows towards the viewer.
auto Depth(const Canvas* canvas) {
    const Canvas::Mode mode = canvas->EffectiveMode();
    const float nearness = mode == Canvas::Mode::Camera ? -canvas->planeDistance : 0;
    return std::tuple(mode == Canvas::Mode::Overlay, canvas->sortingOrder, mode != Canvas::Mode::World, nearness);
}

}  // namespace

CanvasSystem::CanvasSystem() {
    Engine::Get<Graphics>().AddSource(*this);
    // Both join the frame loop by being asked for.
    Engine::Get<Input>();
    Engine::Get<PointerRouter>();
}

CanvasSystem::~CanvasSystem() {
    Engine::Get<Graphics>().RemoveSource(*this);
}

void CanvasSystem::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(_canvases, Ref(canvas));
}

std::vector<Canvas*> CanvasSystem::InDrawingOrder() const {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas && canvas == &canvas->Root()) roots.push_back(canvas.Get());
    }
    std::ranges::stable_sort(roots, {}, Depth);
    return roots;
}

void CanvasSystem::Run(Phase phase) {
    if (phase != Phase::Layout) return;
    for (Canvas* canvas : InDrawingOrder()) canvas->Refresh();
}

void CanvasSystem::DrawWorld(DrawList& list) {
    for (Canvas* canvas : InDrawingOrder()) {
        const Canvas::Mode mode = canvas->EffectiveMode();
        const Vector3 position = canvas->GetTransform().Position();
        if (mode == Canvas::Mode::World && IsInView(*canvas, list.GetView())) {
            list.AddJoinable(canvas->sortingOrder, position, &kWorldCanvases, canvas, DrawInWorld);
        } else if (mode == Canvas::Mode::Camera && canvas->GetCamera() == list.GetView().camera) {
            list.AddJoinable(canvas->sortingOrder, position, &kScreenCanvases, canvas, DrawOnScreen);
        }
    }
}

void CanvasSystem::DrawOverlay(const View& view) {
    std::vector<void*> overlays;
    for (Canvas* canvas : InDrawingOrder()) {
        if (canvas->EffectiveMode() == Canvas::Mode::Overlay) overlays.push_back(canvas);
    }
    if (!overlays.empty()) DrawOnScreen(view, overlays);
}

}  // namespace Varkel
