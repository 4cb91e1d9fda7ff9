/*
 * A pause menu that shows the score and challenge of a level and leaves continuing, restarting and
 * leaving to callbacks set from outside.
 */
#pragma once

#include <functional>

#include "flow/menus/base_menu.h"
#include "flow/widgets/text_reference.h"

namespace Varkel {

class BaseLevelPlayer;
class Button;

class PauseMenu : public BaseMenu {
    VARKEL_TYPE(PauseMenu, BaseMenu);

    /// Set by the flow controller.
    std::function<void(PauseMenu&)> onContinueClicked;
    std::function<void(PauseMenu&)> onMenuClicked;
    std::function<bool(PauseMenu&)> onRestartClicked;

    using BaseMenu::Prepare;
    // `PushMenu` calls the overload without a player, so pushing the menu does not by itself run
    // this one.
    void Prepare(const BaseLevelPlayer& player);

    void ContinueAction();
    void MainMenuAction();
    void RestartAction();

protected:
    void OnCreate() override;

private:
    Ref<Button> _restartButton;
    Ref<Button> _mainMenuButton;
    Ref<Button> _continueButton;
    TextReference _scoreText;
    TextReference _challengeText;
};

}  // namespace Varkel
