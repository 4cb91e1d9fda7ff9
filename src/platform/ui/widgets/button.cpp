/*
 * Describes the button for reflection, with no fields listed, and declares its template shorthand.
 */
#include "platform/ui/widgets/button.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const TemplateShorthand kButtonKey("button", "Button");

}  // namespace

VARKEL_FIELDS(Button);

}  // namespace Varkel
