#pragma once

#include <string>

#include "flow/menus/base_menu.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {
class AGameContext;
class ItemSet;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// A button for each weapon that the player has or had. A click spends one or, with none left, offers an ad for more.
class PowerUpMenu : public BaseMenu {
    VARKEL_TYPE(PowerUpMenu, BaseMenu);

    /// Of a button.
    enum ButtonState { kOwned, kUsedUp };
    enum ButtonText { kQuantity, kAdCount };

    UICollection<UIItem> buttons;
    /// The remote number "weapon_amount" overrides it.
    int itemCountPerRewardedAdd = 2;
    /// Written after that number.
    std::string adCountPrefix = "x";

    /// An item has been paid for, and is to be used.
    Event<ItemSet&, int> OnItemClick;
    /// Asked first, so that nothing is spent on a selection that would be ignored.
    Query<bool()> acceptsItem;

    void UpdateUI(AGameContext& context, ItemSet& set);
    void PlayExtraAnims(int anim);
    void OnPowerUpClick(UIItem& item, int buttonIndex);

    /// For development: grants one each of the first three items.
    static void AddTestItems(AGameContext& context, const ItemSet& set);

private:
    void ShowItem(UIItem& button, int id, int quantity);
    void Spend(int id);
    void OfferAd(int id);

    Ref<AGameContext> _context;
    Ref<ItemSet> _set;
};

}  // namespace Varkel::Kolvark
