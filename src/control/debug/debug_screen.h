#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class GameContext;
}

namespace Varkel::Kolvark {

/// A page that the debug menu opens. It is shown and hidden with its object.
class DebugScreen : public Behaviour {
    VARKEL_TYPE(DebugScreen, Behaviour);

    /// Before every showing; the first time, that is before the creation hook.
    virtual void Prepare(GameContext& context) = 0;
    void Hide() const { GetSceneObject().SetActive(false); }
};

}  // namespace Varkel::Kolvark
