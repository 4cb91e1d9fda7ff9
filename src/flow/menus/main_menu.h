/*
 * Declares a menu whose button taps come out as callbacks, with the menu itself as the argument.
 */
#pragma once

#include <functional>

#include "flow/menus/base_menu.h"

namespace Varkel {

class Button;

class MainMenu : public BaseMenu {
    VARKEL_TYPE(MainMenu, BaseMenu);

    Ref<Button> playButton;
    // This button and the market one may be left unset.
    Ref<Button> levelsButton;
    Ref<Button> marketButton;

    /// Set by the flow controller.
    std::function<void(MainMenu&)> onPlayGame;
    std::function<void(MainMenu&)> openLevelsMenu;
    std::function<void(MainMenu&)> openMarket;

    void PlayButtonAction();
    void LevelsButtonAction();
    void MarketButtonAction();

protected:
    void OnCreate() override;
};

}  // namespace Varkel
