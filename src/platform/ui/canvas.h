#pragma once

#include <functional>
#include <optional>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace Varkel {

class Camera;
class CanvasMesh;
struct CanvasState;

/// The root of a menu, or of a panel in the world. Disabling it hides all below it. A canvas inside another is only
/// such a switch: it is placed and ordered like any element.
class Canvas final : public Component {
    VARKEL_TYPE(Canvas, Component);

    enum class Mode {
        Overlay,  ///< Over everything; its world units are screen pixels.
        Camera,   ///< Fills the screen from in front of the camera, so that effects in the world line up with it.
        World,    ///< Where its transform puts it, seen from its -z side.
    };
    enum class Purpose { Drawing, HitTest };
    using Visitor = std::function<void(SceneObject&, const CanvasState&)>;

    Mode mode = Mode::Camera;
    Ref<Camera> worldCamera;
    float planeDistance = 1;
    /// Higher is in front; among equals, the one enabled last.
    int sortingOrder = 0;
    /// On the screen, the canvas is scaled so that an area of this size just fits.
    Vector2 referenceSize{1080, 1920};

    /// Its own camera, else the main one.
    Camera* GetCamera() const;
    /// `mode`, except that a camera canvas without a working camera is an overlay.
    Mode EffectiveMode() const;
    /// The outermost canvas around this one, or this one.
    Canvas& Root();
    /// Screen pixels to one unit of a canvas that fills the screen.
    float ScaleFactor() const;
    /// The screen in those units.
    Vector2 ScreenSize() const;

    /// The point of the canvas under a screen position.
    std::optional<Vector2> ScreenToCanvas(Vector2 screenPosition) const;
    Vector2 CanvasToScreen(Vector2 point) const;

    /// Fits it to the screen and lays out its elements. The engine does this every frame.
    void Refresh();
    /// Calls `visit` for each shown object, back to front.
    void Visit(Purpose purpose, const Visitor& visit);
    CanvasMesh BuildMesh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CoverScreen();
};

}  // namespace Varkel
