/*
 * Invokes `VARKEL_FIELDS` once for each of the three editor marker behaviours.
 */
#include "core/glue/editor_markers.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(DeactivateDisableOnEditor);
VARKEL_FIELDS(TemporaryEditorObjects);
VARKEL_FIELDS(OnEditorSelectNotifier);

}  // namespace Varkel
