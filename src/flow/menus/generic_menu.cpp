/*
 * Names the widget lists for the reflection system and adds no behaviour of its own.
 */
#include "flow/menus/generic_menu.h"

#include "platform/reflect/describe.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(GenericMenu, buttons, texts, images, styledTexts, transforms);

}  // namespace Varkel
