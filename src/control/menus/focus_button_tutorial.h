#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Canvas;
class Material;
class RectTransform;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The canvas on which a `FocusButtonTutorial` lays its panels.
class FocusButtonTutorialCanvas : public Behaviour {
    VARKEL_TYPE(FocusButtonTutorialCanvas, Behaviour);

    Ref<Canvas> canvas;
    /// Kept on the middle of the button, for a pointing hand or the like.
    Ref<RectTransform> buttonReferenceTransform;
};

/// Covers the whole screen, to eye and finger, but for one button.
class FocusButtonTutorial {
    VARKEL_RECORD(FocusButtonTutorial);

    Ref<FocusButtonTutorialCanvas> tutorialCanvas;
    Color panelColor = kBlack;
    /// Optional; its colour tints the panels.
    Ref<Material> panelMaterial;

    static Vector3 RotateAroundPoint(Vector3 point, Vector3 pivot, Quaternion rotation);
    /// The canvas on the element's root object, or null.
    static Canvas* FindCanvas(const RectTransform& element);

    bool Enabled() const { return static_cast<bool>(_instance); }
    /// Replaces an overlay that is already there.
    void Initialize(RectTransform& target);
    /// Follows the button; call it every frame.
    void Update();
    void DisableTutorial();

private:
    RectTransform& AddPanel(const char* name) const;

    Ref<FocusButtonTutorialCanvas> _instance;
    Ref<RectTransform> _targetRectTransform;
    Ref<RectTransform> _leftPanel, _rightPanel, _bottomPanel, _topPanel;
};

}  // namespace Varkel::Kolvark
