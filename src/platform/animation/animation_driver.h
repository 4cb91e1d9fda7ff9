#pragma once

#include "platform/scene/component.h"

namespace Varkel {

/// A component that moves on in the animation phase of each frame: after the frame hooks, before the late ones.
class AnimationDriver : public Component {
    VARKEL_TYPE(AnimationDriver, Component);

    /// Ignores the time scale, as menus must.
    bool unscaledTime = false;

    /// Moves on by `deltaTime` seconds and shows the result. 0 only shows what has been asked for.
    virtual void Update(float deltaTime) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Varkel
