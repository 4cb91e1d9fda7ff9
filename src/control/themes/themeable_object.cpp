/*
 * Waits for the level's theme and then swaps the renderer's materials, once, as a subscription is
 * used up by its first call.
 */
#include "control/themes/themeable_object.h"

#include "control/themes/environment.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ThemeableObject, materialIndices, ownRenderer);

void ThemeableObject::Start(const BaseComponent::InitArgs& args) {
    Environment::GetForPlayer(*args.player).Subscribe([this](GeneralThemeComponent::Data&, LevelThemeAsset* theme) {
        if (theme) Dress(*theme);
    });
}

void ThemeableObject::Dress(const LevelThemeAsset& theme) const {
    std::vector<Ref<Material>>& slots = ownRenderer->materials;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // With indices 2 and 0 and three slots, the slots get theme materials 2, 0 and null. An
        // index outside the theme's list throws.
        slots[slot] = slot < materialIndices.size() ? theme.materials.at(materialIndices[slot]) : nullptr;
    }
}

}  // namespace Varkel::Kolvark
