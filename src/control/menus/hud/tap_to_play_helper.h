#pragma once

#include "control/game_component.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/session_watch.h"

namespace Varkel {
class CanvasGroup;
class LevelStartMenu;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Dismisses the level start menu. A press that gets past the menu to the level's controls does so too, and so one
/// gesture can both start the level and steer; such a press stands in for the play button, and starts nothing while
/// the button is put away. The level's restart waits until the level has been started: before that there is nothing
/// to restart, and the HUD's button would show through this menu.
class TapToPlayHelper : public MenuExtension {
    VARKEL_TYPE(TapToPlayHelper, MenuExtension);

    Ref<CanvasGroup> tapToPlayGroup;

    void Prepare(BaseMenu& menu) override;
    void ButtonClicked();
    /// Whether a press now starts the level.
    bool TakesPresses() const;

private:
    void OnFrame() override;
    static void OfferRestart(const MenuManager& flow, bool offered);

    Ref<GameComponent::Data> _game;
    Ref<LevelStartMenu> _menu;
    SessionWatch _session;
};

}  // namespace Varkel::Kolvark
