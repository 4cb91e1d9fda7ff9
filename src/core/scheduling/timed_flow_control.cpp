/*
 * Decides each request from the time the caller passes in and the waiting time left over from
 * earlier grants.
 */
#include "core/scheduling/timed_flow_control.h"

#include <algorithm>
#include <limits>

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(TimedFlowControl, minCooldown, increaseCooldown, maxStack);

void TimedFlowControl::Initialize() {
    // An infinite wait lets the first request pass whatever `minCooldown` is.
    _lastSpawnTime = -std::numeric_limits<float>::infinity();
    _stack = maxStack * increaseCooldown;
}

bool TimedFlowControl::TryGetOne(float time) {
    const float waited = time - _lastSpawnTime;
    const float available = waited + _stack;
    if (waited < minCooldown || available < increaseCooldown) return false;
    _lastSpawnTime = time;
    // With `increaseCooldown` 2 and `maxStack` 3, 10 available seconds are capped at 6 and leave
    // 4.
    _stack = std::min(available, increaseCooldown * maxStack) - increaseCooldown;
    return true;
}

}  // namespace Varkel
