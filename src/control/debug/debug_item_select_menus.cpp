/*
 * Builds one row per catalogue item and routes its two buttons through the virtual `Add` and
 * `Equip`, which the skin and attachment menus fill in differently. Buying pays, adds the item and
 * then follows the same path as equipping, which saves, refreshes the rows and raises
 * `onItemEquipped`.
 */
#include "control/debug/debug_item_select_menus.h"

#include "flow/context/game_context.h"
#include "flow/items/item_set.h"
#include "flow/menus/menu_helpers.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DebugItemSelectMenu, backButton, itemSet, elements);
VARKEL_FIELDS(DebugSkinSelectMenu);
VARKEL_FIELDS(DebugAttachmentSelectMenu);

void DebugItemSelectMenu::Prepare(GameContext& context) {
    _context = context;
    Wire(backButton, this, &DebugItemSelectMenu::ExecuteBack);
    PopulateItems();
}

void DebugItemSelectMenu::PopulateItems() {
    elements.SetCount(0);
    for (const auto& [id, item] : itemSet->items.AllPairs()) {
        elements.SetCount(elements.Count() + 1);
        ListElement& row = elements[elements.Count() - 1];
        // The tag carries the item's id, by which the button handlers and `RefreshStates` later
        // find the item without a list of their own.
        row.tag = id;
        row.title->text = ToText(id);
        row.images.at(0)->sprite = item.sprite;
        row.MainButtonClicked = [this](ListElement& clicked) { BuyButtonClicked(clicked); };
        row.SecondaryButtonClicked = [this](ListElement& clicked) { EquipButtonClicked(clicked); };
    }
    RefreshStates();
}

void DebugItemSelectMenu::RefreshStates() {
    for (int i = 0; i < elements.Count(); ++i) {
        ListElement& row = elements[i];
        row.SetCurrentState(IsEquipped(row.tag) ? ListElement::State::Disabled : ListElement::State::Secondary);
    }
}

void DebugItemSelectMenu::EquipButtonClicked(ListElement& row) {
    Equip(row.tag);
    // Saved before the event is raised, so a listener that changes the progress further has to
    // save again itself.
    _context->SaveProgress();
    RefreshStates();
    onItemEquipped(row.tag);
}

void DebugItemSelectMenu::BuyButtonClicked(ListElement& row) {
    const auto cost = static_cast<float>(itemSet->items[row.tag].cost);
    // An exact balance is enough: 100 coins buy an item costing 100 and leave 0.
    if (Progress().TotalScore() < cost) return;
    Progress().ChangeTotalScore(*_context, -cost, "");
    Add(row.tag);
    // Does the saving as well, so the payment and the new item reach the save together.
    EquipButtonClicked(row);
}

AGameProgress& DebugItemSelectMenu::Progress() const {
    return _context->GameProgressValue();
}

void DebugSkinSelectMenu::Add(int id) {
    Progress().GetItemSet(*itemSet).AddItem(id);
}

void DebugSkinSelectMenu::Equip(int id) {
    Progress().GetItemSet(*itemSet).SetEquippedItem(id);
}

bool DebugSkinSelectMenu::IsEquipped(int id) const {
    return Progress().GetItemSet(*itemSet).EquippedItem() == id;
}

void DebugAttachmentSelectMenu::Add(int id) {
    // Raises the held quantity by one. `Equip` and `IsEquipped` stay as inherited, so no row here
    // is ever disabled.
    Progress().GetQuantityItemSet(*itemSet).AddItem(id, 1);
}

}  // namespace Varkel::Kolvark
