#pragma once

#include <string>

#include "flow/menus/base_menu.h"
#include "flow/widgets/text_reference.h"

namespace Varkel {

/// Shows the number of the level opened last, or nothing when it has none.
class LevelTextExtension : public MenuExtension {
    VARKEL_TYPE(LevelTextExtension, MenuExtension);

    TextReference text;
    std::string levelTextPrefix = "LEVEL ";
    std::string levelTextPostFix;
    /// Added to the number.
    int indexOffset = 0;

    void Prepare(BaseMenu& menu) override;
};

}  // namespace Varkel
