#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Camera;

/// Sets a camera's vertical field of view every frame so that a reference view fits the screen.
class CameraFovManager : public Behaviour {
    VARKEL_TYPE(CameraFovManager, Behaviour);

public:
    /// What of the reference view is kept.
    enum class Mode {
        /// Blends from the reference width (0) to the reference height (1) by `widthHeightRate`.
        MatchWidthOrHeight,
        /// All of the reference view is on screen.
        FinInside,
        /// The reference view fills the screen.
        FitOutside,
    };

    Ref<Camera> camera;
    /// The horizontal and the vertical angle, in degrees.
    Vector2 referenceFovs{60, 60};
    Mode mode = Mode::MatchWidthOrHeight;
    float widthHeightRate = 0;

    /// The vertical angle in degrees for a screen of that size.
    float CalculateFov(Vector2 screenSize) const;

private:
    void OnLateFrame() override;
    /// After everything else has moved in the frame.
    int ExecutionOrder() const override { return 1000; }
};

}  // namespace Varkel
