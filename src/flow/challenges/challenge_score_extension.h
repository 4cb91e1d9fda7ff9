#pragma once

#include <string>

#include "flow/menus/base_menu.h"
#include "flow/widgets/text_reference.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {

class ChallengeData;

/// Shows which thresholds the best score of the last opened level has reached. It hides its object for other levels.
class ChallengeScoreExtension : public MenuExtension {
    VARKEL_TYPE(ChallengeScoreExtension, MenuExtension);

    Ref<ChallengeData> data;
    UICollection<UIItem> uiCollection;
    std::string scoreFormat = "Your Score: {0}";
    TextReference scoreTexts;

    void Prepare(BaseMenu& menu) override;
};

}  // namespace Varkel
