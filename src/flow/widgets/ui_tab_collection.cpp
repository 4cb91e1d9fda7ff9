/*
 * Keeps one tab and its panel shown as selected, with Select turning the previous pair off before
 * the new one on.
 */
#include "flow/widgets/ui_tab_collection.h"

#include "flow/widgets/tab_states.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Varkel {

VARKEL_FIELDS(UITabCollection, _tabs, _contents, _tabScroll);

void UITabCollection::SetCount(int count) {
    ShowTabs(_tabs, count, this, &UITabCollection::TabClicked);
    _contents.SetCount(count);
    for (int i = 0; i < count; ++i) Show(i, false);
    if (_tabScroll) _tabScroll->SetNormalizedPosition({0, 0});
    // Not SetSelectedTab, which would do nothing if tab 0 was selected already, though the loop
    // above has just hidden its panel.
    Select(0);
}

void UITabCollection::SetSelectedTab(int index) {
    if (index != _selectedTab) Select(index);
}

void UITabCollection::Select(int index) {
    Show(std::exchange(_selectedTab, index), false);
    Show(index, true);
}

void UITabCollection::Show(int index, bool selected) {
    if (SetTabState(_tabs, index, selected ? kTabSelected : kTabUnselected)) {
        _contents[index].GetSceneObject().SetActive(selected);
    }
}

}  // namespace Varkel
