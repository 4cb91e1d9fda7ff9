#pragma once

#include "flow/widgets/ui_page_tabs.h"

namespace Varkel::Kolvark {

/// Tabs that also tint a background: with the colour of the current tab's first image, blended as the pages scroll.
class PageColorUI : public UIPageTabs {
    VARKEL_TYPE(PageColorUI, UIPageTabs);

    Ref<Image> pageBackground;

protected:
    void OnFrame() override;
};

}  // namespace Varkel::Kolvark
