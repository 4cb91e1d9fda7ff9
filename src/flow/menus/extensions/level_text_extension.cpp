/*
 * Turns the flow's linear level index into a label; index 4 with no offset reads "LEVEL 5" under
 * the default prefix.
 */
#include "flow/menus/extensions/level_text_extension.h"

#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(LevelTextExtension, text, levelTextPrefix, levelTextPostFix, indexOffset);

void LevelTextExtension::Prepare(BaseMenu& menu) {
    int index = 0;
    // TryGetFlow is tested first because Flow throws without a flow controller.
    const bool known = menu.TryGetFlow() && menu.Flow().TryGetLastOpenedLinearIndex(index);
    text.SetText(known ? levelTextPrefix + ToText(index + indexOffset + 1) + levelTextPostFix : "");
}

}  // namespace Varkel
