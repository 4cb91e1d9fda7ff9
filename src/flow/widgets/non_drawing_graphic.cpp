/*
 * Describes a graphic that lists no fields of its own.
 */
#include "flow/widgets/non_drawing_graphic.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(NonDrawingGraphic);

}  // namespace Varkel
