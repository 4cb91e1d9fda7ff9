#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class SwipeNavigationControl;
}

namespace Varkel::Kolvark {

/// The finger on the screen during a level. The hand, the weapons and the stations all read this one object.
class Controls : public Behaviour {
    VARKEL_TYPE(Controls, Behaviour);

    Ref<SwipeNavigationControl> navigationControl;

    /// x steers and y climbs, about 1 for a brisk swipe; zero while nothing is pressed.
    Vector2 Input() const;
    bool Pressed() const;
    /// Each true for one frame, in which there may be any number of physics steps.
    bool IsDown() const;
    bool IsUp() const;

    bool Active() const { return GetSceneObject().ActiveSelf(); }
    /// Switching off lets go of the finger, which must then press again.
    void SetActive(bool active);

private:
    void OnCreate() override;
};

}  // namespace Varkel::Kolvark
