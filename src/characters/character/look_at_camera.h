#pragma once

#include "core/glue/notifiers.h"

namespace Varkel {
class Camera;
class Renderer;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Keeps its object's +z pointed at the camera.
class LookAtCamera : public Behaviour, public IOnVisibleListener {
    VARKEL_TYPE(LookAtCamera, Behaviour);

    /// Empty for the main camera.
    Ref<Camera> overrideCamera;

    /// It sleeps while this renderer, if there is one, is off screen.
    Renderer* VisibilityChecker() const;
    void SetVisibilityChecker(Renderer* checker);

private:
    void OnCreate() override { Evaluate(); }
    void OnLateFrame() override;
    void OnBecomeVisible(BecomeVisibleCallback&) override { FollowChecker(); }
    void OnBecomeInvisible(BecomeVisibleCallback&) override { FollowChecker(); }
    void Evaluate();
    void FollowChecker();

    Ref<Renderer> visibilityChecker;
};

}  // namespace Varkel::Kolvark
