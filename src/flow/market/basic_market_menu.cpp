/*
 * Shows a set's items as list elements with buttons to buy and equip. An element's tag holds its
 * item id, which the click handlers pass to BuyItem or EquipItem. RefreshState then derives the
 * element's look from the progress data, and _lastEquipped remembers which element to change back
 * when another is equipped.
 */
#include "flow/market/basic_market_menu.h"

#include "flow/items/item_set.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(BasicMarketMenu, itemSet, elements);

void BasicMarketMenu::Prepare() {
    BaseMarketMenu::Prepare();
    PopulateItems();
}

void BasicMarketMenu::PopulateItems() {
    // Forgotten before the elements are reused, as the old one may now show another item or be
    // gone, and RefreshState would still change its look.
    _lastEquipped = nullptr;
    elements.SetCount(itemSet->items.Count());
    for (int index = 0; const auto [id, item] : itemSet->items.AllPairs()) {
        ListElement& element = elements[index++];
        element.images.at(0)->sprite = item.sprite;
        element.detail->SetText(ToText(item.cost));
        element.MainButtonClicked = [this](ListElement& sender) { BuyButtonClicked(sender); };
        element.SecondaryButtonClicked = [this](ListElement& sender) { EquipButtonClicked(sender); };
        // Has to be set before RefreshState, which looks the item up by tag.
        element.tag = id;
        RefreshState(element, GetSaveData().GetItemSet(*itemSet));
    }
}

void BasicMarketMenu::RefreshState(ListElement& element, const ItemSetData& entry) {
    using Look = ListElement::State;
    if (!entry.HasItem(element.tag)) return element.SetCurrentState(Look::Main);
    if (entry.EquippedItem() != element.tag) return element.SetCurrentState(Look::Secondary);
    // The former element is reset before the new one is disabled, so refreshing the equipped
    // element itself still ends with it disabled.
    if (_lastEquipped) _lastEquipped->SetCurrentState(Look::Secondary);
    _lastEquipped = element;
    element.SetCurrentState(Look::Disabled);
}

// Naming the base's Prepare bypasses this class's override, so the list and its handlers are not
// rebuilt while one of those handlers is running.
void BasicMarketMenu::BuyButtonClicked(ListElement& element) {
    // The extensions show the balance.
    if (BuyItem(*itemSet, element.tag)) BaseMarketMenu::Prepare();
    // A purchase may also have equipped the item, in which case this changes the formerly equipped
    // element too.
    RefreshState(element, GetSaveData().GetItemSet(*itemSet));
}

void BasicMarketMenu::EquipButtonClicked(ListElement& element) {
    if (EquipItem(*itemSet, element.tag)) RefreshState(element, GetSaveData().GetItemSet(*itemSet));
}

}  // namespace Varkel
