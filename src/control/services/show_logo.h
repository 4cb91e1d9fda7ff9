#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Shows the logo for a while, and then hands over to whatever loads next.
class ShowLogo : public Behaviour {
    VARKEL_TYPE(ShowLogo, Behaviour);

    /// Seconds of game time.
    float showTime = 0;
    Ref<SceneObject> canvas;
    /// Inactive until the logo has gone.
    Ref<SceneObject> grindleLoader;

private:
    void OnCreate() override;
    void StartGrindleLoader() const;
};

}  // namespace Varkel::Kolvark
