#pragma once

#include "flow/menus/base_menu.h"
#include "flow/menus/lists/list_element.h"
#include "flow/widgets/text_reference.h"
#include "flow/widgets/ui_collection.h"

namespace Varkel {

/// A bar from this level's number to the next, with a segment for each sub-level; completed ones look `Secondary`.
class LevelProgressBar : public MenuExtension {
    VARKEL_TYPE(LevelProgressBar, MenuExtension);

    TextReference leftProgress;
    TextReference rightProgress;
    UICollection<ListElement> bar;

    void Prepare(BaseMenu& menu) override;
};

}  // namespace Varkel
