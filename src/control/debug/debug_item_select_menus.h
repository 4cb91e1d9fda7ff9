#pragma once

#include "control/debug/debug_screen.h"
#include "flow/menus/lists/list_element.h"
#include "flow/widgets/ui_collection.h"

namespace Varkel {
class AGameProgress;
class ItemSet;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Lists a catalogue, with a row for each item: its main button buys it and its secondary one takes it for nothing.
class DebugItemSelectMenu : public DebugScreen {
    VARKEL_TYPE(DebugItemSelectMenu, DebugScreen);

    Ref<Button> backButton;
    Ref<ItemSet> itemSet;
    UICollection<ListElement> elements;

    /// With the item's id, after either button.
    Event<int> onItemEquipped;

    void Prepare(GameContext& context) override;
    void PopulateItems();
    void EquipButtonClicked(ListElement& row);
    /// Changes nothing when the coins do not suffice.
    void BuyButtonClicked(ListElement& row);
    void ExecuteBack() const { Hide(); }

protected:
    AGameProgress& Progress() const;

private:
    virtual void Add(int id) = 0;
    virtual void Equip(int /*id*/) {}
    virtual bool IsEquipped(int /*id*/) const { return false; }
    void RefreshStates();

    Ref<GameContext> _context;
};

/// For a set of which one item is worn; its row is disabled.
class DebugSkinSelectMenu : public DebugItemSelectMenu {
    VARKEL_TYPE(DebugSkinSelectMenu, DebugItemSelectMenu);

private:
    void Add(int id) override;
    void Equip(int id) override;
    bool IsEquipped(int id) const override;
};

/// For a set whose items are held in quantities.
class DebugAttachmentSelectMenu : public DebugItemSelectMenu {
    VARKEL_TYPE(DebugAttachmentSelectMenu, DebugItemSelectMenu);

private:
    void Add(int id) override;
};

}  // namespace Varkel::Kolvark
