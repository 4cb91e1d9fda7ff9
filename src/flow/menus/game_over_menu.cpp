#include "flow/menus/game_over_menu.h"

#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(GameOverMenu, scoreFormat, challengeFormat, _scoreText, _scoreEffect, _challengeText, _challengeEffect,
              goToMenuButton, goToNextLevel, restartLevelButton);

void GameOverMenu::OnCreate() {
    BaseMenu::OnCreate();
    Wire(goToMenuButton, this, &GameOverMenu::GoToMenuAction);
    Wire(restartLevelButton, this, &GameOverMenu::RestartLevelAction);
    if (goToNextLevel) goToNextLevel->onClick.Add(this, [this] { NextLevelAction(); });
}

Button* GameOverMenu::MenuButton() const {
    return goToMenuButton.Get();
}

void GameOverMenu::Prepare(AGameContext&, const LevelEndResults& results) {
    _results = results;
    LevelResult best;
    best.Merge(results.MergedResult.get());
    _scoreText.SetText(Format(scoreFormat, best.score));
    _challengeText.SetText(Format(challengeFormat, best.levelChallenge));
    // An effect on an inactive object shows nothing, so these wait for the menu's first frame.
    GetActionManager().DoAction([this] {
        PlayIfSet(_scoreEffect);
        PlayIfSet(_challengeEffect);
    });
}

void GameOverMenu::GoToMenuAction() {
    CallIfSet(onMenuClicked, *this);
}

void GameOverMenu::NextLevelAction(BaseMenu& topMenu) {
    CallIfSet(openNextLevel, topMenu);
}

void GameOverMenu::RestartLevelAction() {
    BaseLevelPlayer* player = TryGetFlow() ? Flow().CurrentPlayer() : nullptr;
    // Losing restarts a level that is still running; one that has been won cannot be lost any more.
    if (!player || !player->FinishGame(false, 0)) CallIfSet(onRestartClicked, *this);
}

}  // namespace Varkel
