/*
 * Looks for the weapons panel each frame and, once its buttons exist, scrolls the strip a single
 * time to the first button named like a child of the model.
 */
#include "control/menus/hud/weapon_in_view.h"

#include "hand/weapons/power_up_menu.h"
#include "platform/reflect/describe.h"
#include "platform/scene/scene.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(WeaponInView, model);

void WeaponInView::OnFrame() {
    PowerUpMenu* menu = Scene::FindFirst<PowerUpMenu>();
    if (menu != _scrolledFor.Get()) _scrolledFor = nullptr;
    const int count = menu ? menu->buttons.Count() : 0;
    if (count == 0 || _scrolledFor || !model) return;
    // Set before the search, so a panel without a match is not searched again on every frame.
    _scrolledFor = menu;
    // A single button needs no scrolling and would divide by zero below; index 2 of 5 buttons
    // gives 2 / 4 = 0.5.
    for (int i = 0; i < count && count > 1; ++i) {
        const std::string& name = menu->buttons[i].GetSceneObject().Name();
        const bool shown = std::ranges::any_of(
            model->Children(), [&](const Transform* child) { return child->GetSceneObject().Name() == name; });
        ScrollView* strip = menu->buttons[i].GetComponentInParent<ScrollView>();
        // As far along the strip as the button lies along the row.
        if (shown && strip) return strip->SetNormalizedPosition({float(i) / float(count - 1), 0});
    }
}

}  // namespace Varkel::Kolvark
