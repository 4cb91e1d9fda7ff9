#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class AGameContext;
}

namespace Varkel::Kolvark {

/// Base of the services that act whenever a level of the play order starts.
class LevelStartListener : public Behaviour {
    VARKEL_TYPE(LevelStartListener, Behaviour);

protected:
    void ListenTo(AGameContext& context);
    virtual void OnLevelStart(int levelNumber) = 0;
};

}  // namespace Varkel::Kolvark
