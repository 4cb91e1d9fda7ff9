/*
 * Counts the run before starting it, so OnPlay already sees the new id.
 */
#include "core/effects/a_reusable_item.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_DESCRIBE(AReusableItem) {
    VARKEL_METHODS(Play, Stop, StopImmediately);
}

int AReusableItem::Play() {
    ++_runId;
    OnPlay();
    return _runId;
}

}  // namespace Varkel
