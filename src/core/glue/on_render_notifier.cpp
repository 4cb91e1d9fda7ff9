/*
 * Listens to `beforeCamera` only while enabled, and tells the listener about a camera once the
 * renderer proves active, on a visible layer and within the view.
 */
#include "core/glue/on_render_notifier.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"

namespace Varkel {

VARKEL_FIELDS(OnRenderNotifier);

void OnRenderNotifier::OnEnable() {
    Engine::Get<Graphics>().beforeCamera.Add(this, &OnRenderNotifier::BeforeCamera);
}

void OnRenderNotifier::OnDisable() {
    // Must name the same object and method as the `Add` in `OnEnable`.
    Engine::Get<Graphics>().beforeCamera.Remove(this, &OnRenderNotifier::BeforeCamera);
}

void OnRenderNotifier::BeforeCamera(const Camera& camera) {
    // Looked up for each camera, so the renderer may come or go while this stays enabled.
    const auto* renderer = GetComponent<Renderer>();
    if (!renderer || !renderer->IsActiveAndEnabled()) return;
    const View view = camera.GetView();
    if (!view.SeesLayer(GetSceneObject().GetLayer()) || !Frustum(view).Touches(renderer->GetBounds())) return;
    Guard([&] { listener.Call(&Listener::WillRenderObject, camera); });
}

}  // namespace Varkel
