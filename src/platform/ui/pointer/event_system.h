#pragma once

#include "platform/scene/component.h"

namespace Varkel {

/// A scene's settings for pointer events. Events are delivered without one too.
class EventSystem : public Component {
    VARKEL_TYPE(EventSystem, Component);

    float dragThreshold = 10;  ///< Pixels that a pointer moves before its press becomes a drag.

protected:
    void OnEnable() override;
};

}  // namespace Varkel
