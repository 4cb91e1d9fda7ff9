#pragma once

#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {

class UIPageCollection;

/// A tab for each page of a page collection: the current page's is selected, and a click scrolls to a page.
class UIPageTabs : public Behaviour {
    VARKEL_TYPE(UIPageTabs, Behaviour);

    Ref<UIPageCollection> pageCollection;
    UICollection<UIItem> tabs;

    void ButtonClick(UIItem& item, int buttonIndex);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    int _selectedTab = -1;
};

}  // namespace Varkel
