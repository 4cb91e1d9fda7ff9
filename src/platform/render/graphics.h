#pragma once

#include "platform/base/event.h"
#include "platform/render/bitmap.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/engine.h"

namespace Varkel {

class Camera;
class DrawList;
class DrawSource;
class Light;
class Mesh;
class Renderer;

namespace Gl {
class Device;
}

/// Finds what the cameras see and, once it has a window, draws it. Get it from the engine.
class Graphics : public System {
public:
    /// Of the last picture, shadows and menus included.
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// Of `drawCalls`, those of the canvases, whether drawn over the cameras' pictures, by a camera or in the
        /// world: the menus and the HUD.
        int canvasDrawCalls = 0;
    };

    Graphics();
    ~Graphics() override;

    /// A window that is shown is drawn in every frame, a hidden one only by `Capture`. Throws `NotSupportedError`.
    void OpenWindow(const WindowOptions& options);
    bool HasWindow() const { return _output != nullptr; }
    /// Before each frame: takes in the window's events and size. False once the player has closed it.
    bool PumpWindow();
    /// Null without a window.
    Gl::Device* GetDevice() const;

    /// Draws the scene as it stands and returns the screen's pixels. Needs a window.
    Bitmap Capture();
    const Statistics& GetStatistics() const { return _statistics; }

    /// Draws a mesh in this frame only, for every camera that sees `layer`, without a shadow.
    void DrawMesh(const Mesh& mesh, const Matrix4& matrix, const Material& material, int layer = 0, int subMesh = 0,
                  const MaterialPropertyBlock& properties = {});

    /// Sources draw in the order they were added. Remove one before it goes.
    void AddSource(DrawSource& source) { _sources.push_back(&source); }
    void RemoveSource(DrawSource& source) { std::erase(_sources, &source); }

    /// Raised before each camera draws.
    Event<const Camera&> beforeCamera;

    void Run(Phase phase) override;

    /// A mesh given to `DrawMesh`.
    struct Submission {
        Ref<const Mesh> mesh;
        Matrix4 matrix;
        Ref<const Material> material;
        int layer;
        int subMesh;
        MaterialPropertyBlock properties;
    };
    const std::vector<Submission>& Submissions() const { return _submissions; }

private:
    friend class Camera;
    friend class Light;
    friend class Renderer;

    /// All that exists only with a window.
    struct Output;

    void UpdateVisibility();
    void DrawScreen();
    void DrawCamera(const Camera& camera, bool isFirstOnTarget);
    void AddSubmissions(DrawList& list) const;

    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<DrawSource*> _sources;
    std::vector<Submission> _submissions;
    std::unique_ptr<Output> _output;
    Statistics _statistics;
};

}  // namespace Varkel
