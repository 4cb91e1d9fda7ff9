#pragma once

#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"
#include "hand/skins/preview_image.h"

namespace Varkel::Kolvark {

class ItemPreview;

/// Shows a hand skin or a weapon live in a menu.
class ItemUI3DSimulator : public PreviewImage, public BaseMenu::IExtension {
    VARKEL_TYPE(ItemUI3DSimulator, PreviewImage);

    Ref<ItemPreview> skinPreviewRes;
    /// The rig in use; null before the first `Prepare`.
    Ref<ItemPreview> skinPreview;

    void Prepare(BaseMenu& menu) override;
    /// Shows or hides the rig.
    void SetActive(bool active);
    /// An item that is neither a skin nor a weapon empties the rig.
    void SetItem(const ItemSet::ItemPath& item);
};

}  // namespace Varkel::Kolvark
