#pragma once

#include "flow/menus/base_menu.h"
#include "flow/menus/menu_reference.h"

namespace Varkel {
class Button;
}

namespace Varkel::Kolvark {

class SettingsMenu;

/// A button that stops the game and opens the settings. It also puts the stored settings in force when it is created.
class SettingsMenuExtension : public MenuExtension {
    VARKEL_TYPE(SettingsMenuExtension, MenuExtension);

    Ref<Button> settingsButton;
    MenuReference settingsMenuReference;
    std::string event_settings_tapped = "settings_tapped";
    std::string event_Level_Restart = "Level_Restart";

    void Prepare(BaseMenu& menu) override;
    SettingsMenu& SettingsMenuInstance();
    /// Ignored once the level has finished, and while the flow controller works through its queue.
    void SettingsButtonAction();
    void SettingsBack(SettingsMenu& settings);

private:
    void OnCreate() override;
    void OnRestart(SettingsMenu& settings) const;

    Ref<BaseMenu> _parentMenu;
};

}  // namespace Varkel::Kolvark
