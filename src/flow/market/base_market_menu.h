#pragma once

#include <functional>

#include "flow/menus/base_menu.h"

namespace Varkel {

class AGameContext;
class AGameProgress;
class Button;
class ItemSet;

/// Base of every shop: buying and equipping, each saved at once.
class BaseMarketMenu : public BaseMenu {
    VARKEL_TYPE(BaseMarketMenu, BaseMenu);

    Ref<Button> backButton;
    /// Set by whoever opens the market.
    std::function<void(BaseMarketMenu&)> backButtonAction;
    /// With the item's set and id.
    Event<ItemSet&, int> onItemEquipped;
    Event<ItemSet&, int> onItemBought;

    /// These need the flow controller to have pushed the menu.
    AGameContext& GameContext() const;
    AGameProgress& GetSaveData() const;
    void SaveValues() const;

    void ExecuteBack();

    /// Costs `quantity` times the item's price at `rank`, unless `costOverride` is 0 or more. False, with nothing
    /// changed, when the coins do not suffice or a plain item is owned already.
    bool BuyItem(ItemSet& set, int id, int quantity = 1, bool equip = true, float costOverride = -1, int rank = 0);
    /// False when it is equipped already. It need not be owned.
    bool EquipItem(ItemSet& set, int id);

protected:
    void OnCreate() override;
};

}  // namespace Varkel
