#pragma once

#include <string>

#include "core/effects/reusable_reference.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"
#include "flow/widgets/ui_collection.h"
#include "meta/markets/incremental_ui_item.h"

namespace Varkel {
class AGameContext;
class AGameProgress;
class ItemSet;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Sells the hand's upgrades. The one bought last is offered for an ad while its next level is too dear.
class IncrementalMenu : public BaseMenu {
    VARKEL_TYPE(IncrementalMenu, BaseMenu);

    /// A stackable set with ids from 0 and no gaps; an item's quantity is its level.
    Ref<ItemSet> incrementals;
    /// The highest level.
    int maxItemCount = 8;
    UICollection<IncrementalUIItem> items;
    std::string save_lastBoughtIncremental;
    /// With the set and the upgrade's id.
    Event<ItemSet&, int> onIncrement;
    Ref<AReusableItem> vibration;
    ReusableReference incrementalUpdateSoundEffect;

    bool IsAllUpgradesFull(const AGameContext& context) const;

    /// Redraws once for each play of a level.
    void Prepare() override;
    void UpdateVisuals();
    void OnItemClick(UIItem& item, int buttonIndex);
    void IncreaseIncremental(int id);

private:
    AGameProgress& Data() const;
    int LevelOf(int id) const;
    void UpdateItem(int id);

    SessionWatch _session;
};

}  // namespace Varkel::Kolvark
