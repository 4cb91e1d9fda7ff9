/*
 * Appends its number to the label once, on the first frame; `Stack` reads `process` and `number`
 * when the heap enters.
 */
#include "fatalities/run/multiplier.h"

#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Multiplier, process, number, text);

void Multiplier::OnFirstFrame() {
    if (text) text->text += ToText(number);
}

}  // namespace Varkel::Kolvark
