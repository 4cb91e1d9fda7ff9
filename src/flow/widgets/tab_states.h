#pragma once

#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {

enum TabState { kTabUnselected, kTabSelected };

/// Shows `count` tabs, each tagged with its index and with its first button calling `owner->clicked`.
template <class Owner>
void ShowTabs(UICollection<UIItem>& tabs, int count, Owner* owner, void (Owner::*clicked)(UIItem&, int)) {
    tabs.SetCount(count);
    for (int i = 0; i < count; ++i) {
        tabs[i].tag = i;
        tabs[i].buttons.at(0).OnClick.Renew(owner, clicked);
    }
}

/// An index that names no shown tab touches none, and gives false.
inline bool SetTabState(UICollection<UIItem>& tabs, int index, TabState state) {
    if (index < 0 || index >= tabs.Count()) return false;
    tabs[index].SetState(state);
    return true;
}

}  // namespace Varkel
