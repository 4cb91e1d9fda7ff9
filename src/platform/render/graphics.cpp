/*
 * Works out which renderers the cameras see and paints the cameras' pictures, with the overlays
 * last. The phases drive it: Input drops the submitted meshes, Visibility advances the renderers
 * and tells them of a change, Draw paints and swaps. DrawScreen sorts the cameras and gives them
 * one by one to DrawCamera, which fills the one shared DrawList and hands it to the painter
 * together with the lighting. Capture takes the same path, so it also serves a hidden window.
 */
#include "platform/render/graphics.h"

#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/render/gl/scene_painter.h"
#include "platform/render/mesh.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace Varkel {
namespace {

/// A thing that covers fewer texels of the shadow map than this is not worth a draw call.
constexpr float kSmallestShadow = 4;

/// The screen as it is drawn, and with its samples averaged.
struct ScreenTarget {
    ScreenTarget(Vector2Int size, int samples) : target(size, samples) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture.Name());
        // This storage cannot be resized, so DrawScreen builds a new ScreenTarget when the size
        // changes.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }

    Gl::Target target;
    Gl::TextureName picture;
};

}  // namespace

struct Graphics::Output {
    explicit Output(const WindowOptions& options) : window(options), samples(options.samples) {}

    const Gl::Target& TargetOf(const RenderTexture& texture) {
        std::unique_ptr<Gl::Target>& target = device.CopyOf(texture).target;
        if (!target) target = std::make_unique<Gl::Target>(texture.Size(), samples);
        return *target;
    }

    // Members are built in this order and destroyed in reverse, so the window outlives the device,
    // the painter and the screen's GL objects.
    Window window;
    int samples;
    Gl::Device device;
    Gl::ScenePainter painter{device};
    std::optional<ScreenTarget> screen;
    DrawList list;
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::OpenWindow(const WindowOptions& options) {
    if (_output) throw InvalidOperationError("The window is already open.");
    _output = std::make_unique<Output>(options);
    Engine::Get<Screen>().SetSize(options.isShown ? _output->window.PixelSize() : options.size);
}

Gl::Device* Graphics::GetDevice() const {
    return _output ? &_output->device : nullptr;
}

void Graphics::DrawMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material, int layer, int subMesh,
                        const MaterialPropertyBlock& properties) {
    if (subMesh < 0) throw ArgumentOutOfRangeError("There is no such sub-mesh.");
    _submissions.push_back({mesh, matrix, material, layer, subMesh, properties});
}

void Graphics::Run(Phase phase) {
    // Dropped here and not after Draw, so that a Capture in between still shows them.
    if (phase == Phase::Input) _submissions.clear();
    if (phase == Phase::Visibility) UpdateVisibility();
    if (phase != Phase::Draw || !_output || !_output->window.IsShown()) return;

    DrawScreen();
    const Vector2Int size = _output->screen->target.Size();
    // Only the draw side is bound: the blit reads from the framebuffer that DrawScreen leaves
    // bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _output->window.Swap();
}

bool Graphics::PumpWindow() {
    const bool isOpen = _output->window.PumpEvents();
    Engine::Get<Screen>().SetSize(_output->window.PixelSize());
    return isOpen;
}

Bitmap Graphics::Capture() {
    if (!_output) throw InvalidOperationError("Nothing can be drawn without a window.");
    DrawScreen();
    Bitmap picture = _output->device.Read(_output->screen->picture.Name(), _output->screen->target.Size());
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    if (const GLenum error = glGetError()) Log::Error("The graphics driver reports error {:#x}.", error);
    return picture;
}

void Graphics::UpdateVisibility() {
    std::vector<std::pair<View, Frustum>> views;
    for (const Camera* camera : _cameras) {
        const View view = camera->GetView();
        views.emplace_back(view, Frustum(view));
    }

    std::vector<Ref<Renderer>> changed;
    for (Renderer* renderer : _renderers) {
        // Runs for unseen renderers and without cameras too, and before the bounds are read.
        renderer->Advance();
        bool isVisible = false;
        if (!views.empty() && !renderer->IsEmpty()) {
            const Bounds bounds = renderer->GetBounds();
            for (const auto& [view, frustum] : views) {
                // One camera is enough. Shadows do not count: a renderer whose shadow alone is in
                // view is not visible.
                isVisible |= view.SeesLayer(renderer->GetSceneObject().GetLayer()) && frustum.Touches(bounds);
            }
        }
        if (isVisible != renderer->_isVisible) changed.emplace_back(renderer);
    }
    // Only now, because the hooks may add and remove renderers.
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier hook may have destroyed or disabled this one. Flipping is right because the
        // list holds just those whose flag was out of date.
        if (renderer && renderer->IsActiveAndEnabled()) renderer->SetVisible(!renderer->_isVisible);
    }
}

void Graphics::DrawScreen() {
    Output& output = *_output;
    output.device.drawCalls = output.device.triangles = output.device.canvasDrawCalls = 0;
    const Vector2Int size = Engine::Get<Screen>().Size();
    if (!output.screen || output.screen->target.Size() != size) output.screen.emplace(size, output.samples);

    // Textures come first, so that the screen shows this frame's.
    std::vector<Camera*> cameras = _cameras;
    // The key compares false before true, then depth: a texture camera of depth 5 goes before a
    // screen camera of depth -1. Equal keys keep the order of `_cameras`.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
    bool isScreenDrawn = false;
    for (const Camera* camera : cameras) {
        // A texture's camera counts as first on its target, and leaves the flag alone because `||`
        // stops early. The first screen camera gets true, later ones false.
        DrawCamera(*camera, camera->targetTexture || !std::exchange(isScreenDrawn, true));
    }

    output.screen->target.Bind();
    Gl::ScenePainter::PrepareForCallback(/*depthTest=*/false);
    if (!isScreenDrawn) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Maps pixels to clip space from the lower left corner: on a screen 800 wide, x 0 becomes -1,
    // 400 becomes 0 and 800 becomes 1.
    const View overlay{.viewProjection = Trs({-1, -1, 0}, kIdentity, {2.f / Vector2(size), 0}), .size = size};
    for (DrawSource* source : std::vector(_sources)) {
        source->DrawOverlay(overlay);
        Gl::ScenePainter::PrepareForCallback(/*depthTest=*/false);
    }
    // After the overlays, so that the picture holds them and their draw calls are in the
    // statistics.
    output.screen->target.ResolveInto(output.screen->picture.Name());
    _statistics = {output.device.drawCalls, output.device.triangles, output.device.canvasDrawCalls};
}

void Graphics::DrawCamera(const Camera& camera, bool isFirstOnTarget) {
    // Raised before the view is taken, so a handler can still move the camera for this picture.
    beforeCamera(camera);
    const View view = camera.GetView();
    const Frustum frustum(view);
    const RenderSettings& settings = Engine::Get<RenderSettings>();
    Lighting lighting = Lighting::Gather(view, _lights, settings);

    std::vector<std::pair<Renderer*, Bounds>> candidates;
    std::vector<Bounds> casters;
    for (Renderer* renderer : _renderers) {
        if (renderer->IsEmpty() || !view.SeesLayer(renderer->GetSceneObject().GetLayer())) continue;
        // Kept although it may be out of view, since its shadow can fall into it.
        candidates.emplace_back(renderer, renderer->GetBounds());
        if (renderer->CastsShadows()) casters.push_back(candidates.back().second);
    }
    if (lighting.sunShadows != LightShadows::None) {
        lighting.shadows = ShadowVolume::Fit(view, std::min(settings.shadowDistance, camera.farClip),
                                             lighting.sunDirection, casters, Gl::ScenePainter::kShadowMapSize);
    }

    DrawList& list = _output->list;
    const TransparencySortMode sorting = camera.transparencySortMode;
    list.Begin(view, sorting == TransparencySortMode::Default ? camera.orthographic
                                                              : sorting == TransparencySortMode::Orthographic);
    const Frustum sunFrustum(lighting.shadows ? lighting.shadows->view : view);
    for (const auto& [renderer, bounds] : candidates) {
        list.isSeen = frustum.Touches(bounds);
        // With texels 0.05 wide, a box whose diagonal is 0.2 or less casts no shadow.
        list.castsShadow = lighting.shadows && renderer->CastsShadows() && sunFrustum.Touches(bounds) &&
                           Length(bounds.Size()) > kSmallestShadow * lighting.shadows->texel;
        if (list.isSeen || list.castsShadow) renderer->Guard([&, renderer = renderer] { renderer->Draw(list); });
    }
    // Otherwise the last renderer's flags would hold for what follows.
    list.isSeen = true;
    list.castsShadow = false;
    AddSubmissions(list);
    for (DrawSource* source : _sources) source->DrawWorld(list);

    const RenderTexture* texture = camera.targetTexture.Get();
    const Gl::Target& target = texture ? _output->TargetOf(*texture) : _output->screen->target;
    // A later camera on the screen can keep the picture below it by clearing depth alone; the
    // first one cannot, as its target may still hold the last frame.
    const bool clears = isFirstOnTarget || camera.clear != ClearMode::Depth;
    _output->painter.Paint(list, lighting, target, clears ? std::optional(camera.backgroundColor) : std::nullopt);
    if (texture) target.ResolveInto(_output->device.CopyOf(*texture).texture.Name());
}

void Graphics::AddSubmissions(DrawList& list) const {
    for (const Submission& submission : _submissions) {
        if (!submission.mesh || !submission.material || !list.GetView().SeesLayer(submission.layer)) continue;
        // The list gets pointers into `_submissions`, which must stay unchanged until Paint is
        // done.
        list.Add({.mesh = submission.mesh.Get(),
                  .subMesh = submission.subMesh,
                  .material = submission.material.Get(),
                  .properties = &submission.properties,
                  .transform = submission.matrix,
                  .sortPoint = MultiplyPoint(submission.matrix, submission.mesh->GetBounds().center)});
    }
}

}  // namespace Varkel
