/*
 * Passes taps on the buttons on to callbacks; one that is not set is skipped.
 */
#include "flow/menus/main_menu.h"

#include "flow/menus/menu_helpers.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(MainMenu, playButton, levelsButton, marketButton);

void MainMenu::OnCreate() {
    BaseMenu::OnCreate();
    playButton->onClick.Add(this, &MainMenu::PlayButtonAction);
    Wire(marketButton, this, &MainMenu::MarketButtonAction);
    Wire(levelsButton, this, &MainMenu::LevelsButtonAction);
}

void MainMenu::PlayButtonAction() {
    // The menu hands itself over so that the flow controller can check that it is the open top.
    CallIfSet(onPlayGame, *this);
}

void MainMenu::LevelsButtonAction() {
    CallIfSet(openLevelsMenu, *this);
}

void MainMenu::MarketButtonAction() {
    CallIfSet(openMarket, *this);
}

}  // namespace Varkel
