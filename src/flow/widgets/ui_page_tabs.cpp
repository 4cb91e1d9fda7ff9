#include "flow/widgets/ui_page_tabs.h"

#include "flow/widgets/tab_states.h"
#include "flow/widgets/ui_page_collection.h"

namespace Varkel {

VARKEL_FIELDS(UIPageTabs, pageCollection, tabs);

void UIPageTabs::ButtonClick(UIItem& item, int) {
    pageCollection->SetPorgressAnimating(static_cast<float>(item.tag));
}

void UIPageTabs::OnEnable() {
    SetTabState(tabs, std::exchange(_selectedTab, -1), kTabUnselected);
}

void UIPageTabs::OnFrame() {
    const int count = pageCollection->PageCount();
    if (count != tabs.Count()) {
        // A tab that is hidden while selected would otherwise still look so when it comes back.
        if (_selectedTab >= count) SetTabState(tabs, _selectedTab, kTabUnselected);
        ShowTabs(tabs, count, this, &UIPageTabs::ButtonClick);
    }

    const int page = pageCollection->CurrentPage();
    if (page == _selectedTab) return;
    SetTabState(tabs, std::exchange(_selectedTab, page), kTabUnselected);
    SetTabState(tabs, page, kTabSelected);
}

}  // namespace Varkel
