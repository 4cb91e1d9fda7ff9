#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

/// Base of the effects that are played again and again rather than made and destroyed.
class AReusableItem : public Behaviour {
    VARKEL_TYPE(AReusableItem, Behaviour);

    /// How often it has been played. A holder compares it to learn whether the item still plays its run.
    int RunId() const { return _runId; }

    /// Starts the effect and returns the new run id.
    int Play();

    /// Lets the effect wind down; it may stay active for a while.
    virtual void Stop() = 0;
    virtual void StopImmediately() = 0;

    /// Whether the effect still runs. A pool takes an item back once it does not.
    virtual bool IsActive() const = 0;

protected:
    virtual void OnPlay() = 0;

private:
    int _runId = 0;
};

}  // namespace Varkel
