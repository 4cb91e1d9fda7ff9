#pragma once

#include "control/game_component.h"
#include "flow/menus/base_menu.h"

namespace Varkel {
class CanvasGroup;
class LevelStartMenu;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Dismisses the level start menu. A press that gets past the menu to the level's controls does so too, and so one
/// gesture can both start the level and steer; such a press stands in for the play button, and starts nothing while
/// the button is put away.
class TapToPlayHelper : public MenuExtension {
    VARKEL_TYPE(TapToPlayHelper, MenuExtension);

    Ref<CanvasGroup> tapToPlayGroup;

    void Prepare(BaseMenu& menu) override;
    void ButtonClicked();
    /// Whether a press now starts the level.
    bool TakesPresses() const;

private:
    void OnFrame() override;

    Ref<GameComponent::Data> _game;
    Ref<LevelStartMenu> _menu;
};

}  // namespace Varkel::Kolvark
