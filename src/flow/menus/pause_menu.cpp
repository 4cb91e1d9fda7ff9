/*
 * Shows a level's challenge and score, and passes each button's press on to the callback set for
 * it, with this menu as argument. The menu itself neither closes nor touches the level.
 */
#include "flow/menus/pause_menu.h"

#include "flow/levels/base_level_player.h"
#include "flow/menus/menu_helpers.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(PauseMenu, _restartButton, _mainMenuButton, _continueButton, _scoreText, _challengeText);

void PauseMenu::OnCreate() {
    BaseMenu::OnCreate();
    Wire(_restartButton, this, &PauseMenu::RestartAction);
    Wire(_mainMenuButton, this, &PauseMenu::MainMenuAction);
    Wire(_continueButton, this, &PauseMenu::ContinueAction);
}

void PauseMenu::Prepare(const BaseLevelPlayer& player) {
    // Both texts are copies made at this moment, so they need another call to follow a changed
    // score.
    _challengeText.SetText(ToText(player.LevelChallenge()));
    _scoreText.SetText(ToText(player.Score()));
}

void PauseMenu::ContinueAction() {
    CallIfSet(onContinueClicked, *this);
}

void PauseMenu::MainMenuAction() {
    CallIfSet(onMenuClicked, *this);
}

void PauseMenu::RestartAction() {
    CallIfSet(onRestartClicked, *this);
}

}  // namespace Varkel
