#pragma once

#include "platform/reflect/reflected.h"

namespace Varkel {

/// A rate limiter that banks waiting time, so a pause earns a short burst.
struct TimedFlowControl {
    VARKEL_RECORD(TimedFlowControl);

    float minCooldown = 0;       ///< Least seconds between two grants.
    float increaseCooldown = 0;  ///< Seconds of waiting that earn one grant.
    float maxStack = 0;          ///< Most grants that can be banked.

    /// Starts with a full bank.
    void Initialize();
    /// Spends a grant at `time` if one is due; a refusal changes nothing.
    bool TryGetOne(float time);

private:
    float _lastSpawnTime = 0;
    float _stack = 0;  ///< Banked seconds.
};

}  // namespace Varkel
