/*
 * Keeps the score and challenge counters in step with the current level by listening to its
 * player, and passes taps on pause and restart to the flow controller. Preparing subscribes to the
 * changes and also writes the present values, so the counters are right before the first change
 * arrives. With no current player just the base preparation runs.
 */
#include "flow/menus/game_hud.h"

#include "flow/menus/level_start_menu.h"
#include "flow/menus/menu_helpers.h"
#include "flow/menus/menu_manager.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(GameHud, pauseButton, restartButton, _scoreText, _scoreEffect, _challengeText, _challengeEffect);

void GameHud::OnCreate() {
    BaseMenu::OnCreate();
    Wire(pauseButton, this, &GameHud::PauseAction);
    Wire(restartButton, this, &GameHud::RestartAction);
}

void GameHud::Prepare() {
    BaseLevelPlayer* player = Flow().CurrentPlayer();
    if (player) Prepare(*player);
    BaseMenu::Prepare();
    // Stored after both preparations, so that an override can still compare the old session with
    // the player's.
    if (player) _currentSession = player->Session();
}

void GameHud::Prepare(BaseLevelPlayer& player) {
    player.OnScoreChange.Renew(this, &GameHud::ScoreChanged);
    player.OnLevelChallengeChange.Renew(this, &GameHud::ChallengeChanged);
    _challengeText.SetText(ToText(player.LevelChallenge()));
    _scoreText.SetText(ToText(player.Score()));
    HideRestartUntilStarted(player);
}

// Until its level has been started from the start menu there is nothing to restart, and the button would show
// through that menu, where a tap on it would start the level.
void GameHud::HideRestartUntilStarted(BaseLevelPlayer& player) {
    if (!restartButton || !LevelStartMenu::IsAwaited(player)) return;
    restartButton->GetSceneObject().SetActive(false);
    // The HUD may be gone when the level is started, so the action holds a Ref and tests it.
    LevelStartMenu::AddOnStartAction(player, [hud = Ref(this)] {
        if (hud && hud->restartButton) hud->restartButton->GetSceneObject().SetActive(true);
    });
}

void GameHud::ScoreChanged(BaseLevelPlayer&, float score) {
    _scoreText.SetText(ToText(FloorToInt(score)));
    PlayIfSet(_challengeEffect);
}

void GameHud::ChallengeChanged(BaseLevelPlayer&, int challenge) {
    _challengeText.SetText(ToText(challenge));
    PlayIfSet(_scoreEffect);
}

void GameHud::PauseAction() {
    // Refused, for instance, while a sequence runs or when this HUD is not the open top.
    if (Flow().PauseGame(*this)) onPause(*this);
}

void GameHud::RestartAction() {
    if (Flow().LevelRestart()) onRestart(*this);
}

}  // namespace Varkel
