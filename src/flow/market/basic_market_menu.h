#pragma once

#include "flow/market/base_market_menu.h"
#include "flow/menus/lists/list_element.h"
#include "flow/widgets/ui_collection.h"

namespace Varkel {

class ItemSetData;

/// A shop for one plain item set. An element looks `Main` for sale, `Secondary` owned and `Disabled` equipped.
class BasicMarketMenu : public BaseMarketMenu {
    VARKEL_TYPE(BasicMarketMenu, BaseMarketMenu);

    Ref<ItemSet> itemSet;
    UICollection<ListElement> elements;

    void Prepare() override;
    void PopulateItems();
    void RefreshState(ListElement& element, const ItemSetData& entry);
    void BuyButtonClicked(ListElement& element);
    void EquipButtonClicked(ListElement& element);

private:
    Ref<ListElement> _lastEquipped;
};

}  // namespace Varkel
