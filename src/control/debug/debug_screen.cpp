/*
 * Registers the base of the debug pages for reflection, without fields.
 */
#include "control/debug/debug_screen.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DebugScreen);

}  // namespace Varkel::Kolvark
