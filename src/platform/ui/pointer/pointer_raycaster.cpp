/*
 * Describes PointerRaycaster for reflection, with no fields of its own.
 */
#include "platform/ui/pointer/pointer_raycaster.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(PointerRaycaster);

}  // namespace Varkel
