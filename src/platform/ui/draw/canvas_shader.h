#pragma once

#include <memory>

#include "platform/math/math.h"

namespace Varkel {

class CanvasMesh;

/// Sends canvas meshes to the graphics card. Get it from the engine, and only while a frame is being drawn.
class CanvasShader {
public:
    CanvasShader();
    ~CanvasShader();

    /// Draws over everything, with `area` of the mesh filling the screen.
    void DrawFlat(const CanvasMesh& mesh, const Rect& area);
    /// Draws into the world, where nearer things hide it.
    void DrawInWorld(const CanvasMesh& mesh, const Matrix4& toClip) { Draw(mesh, toClip, true); }

private:
    struct Resources;

    void Draw(const CanvasMesh& mesh, const Matrix4& toClip, bool depthTest);

    std::unique_ptr<Resources> _resources;
};

}  // namespace Varkel
