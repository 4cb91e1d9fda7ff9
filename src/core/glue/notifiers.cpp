/*
 * Invokes `VARKEL_FIELDS` once for each of the five notifiers, whose hooks are inline.
 */
#include "core/glue/notifiers.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BecomeVisibleCallback);
VARKEL_FIELDS(UpdateCallback);
VARKEL_FIELDS(LateUpdateCallback);
VARKEL_FIELDS(OnDestroyNotifier);
VARKEL_FIELDS(OnEnableDisableNotifier);

}  // namespace Varkel
