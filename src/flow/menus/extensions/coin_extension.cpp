/*
 * Draws a coin count from `_lastScore`, which score events, outside callers and running counts all
 * write through UpdateScore. Prepare binds the display to the flow controller and its current
 * player; without a controller no text is drawn. OnFrame advances counts on unscaled time and
 * derives the opacity from the game time since the last score event.
 */
#include "flow/menus/extensions/coin_extension.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {

VARKEL_FIELDS(CoinExtension, scoreText, group, image, fadeCurve, ignoreScoreChanges, formatString);

float CoinExtension::PlayersTotal() const {
    return _menuManager->Context().GameProgressValue().TotalScore();
}

void CoinExtension::Prepare(BaseMenu& menu) {
    _menuManager = menu.TryGetFlow();
    if (!_menuManager) return;
    BaseLevelPlayer* player = _menuManager->CurrentPlayer();
    if (player && !ignoreScoreChanges) player->OnScoreChange.Renew(this, &CoinExtension::ScoreChanged);
    UpdateScore(player ? player->Score() : 0);
}

void CoinExtension::ScoreChanged(BaseLevelPlayer& player, float) {
    UpdateScore(player.Score());
    // Set here alone, so counts and SetCurrentAmount change the text without restarting the fade.
    _lastCoinCollectedTime = Time::Now();
}

void CoinExtension::UpdateScore(float score) {
    _lastScore = score;
    UpdateScore();
}

void CoinExtension::UpdateScore() {
    if (!_menuManager) return;
    const BaseLevelPlayer* player = _menuManager->CurrentPlayer();
    const float reachable = player ? player->TotalScore() : 0;
    // With a balance of 500 and 30 shown, {3} is 470.
    scoreText->SetText(Format(formatString, _lastScore, reachable, PlayersTotal(), PlayersTotal() - _lastScore));
}

bool CoinExtension::ChangeCoinsWithAnimation(float changeAmount, float animationTime,
                                             ActionManager::ActionComplete onComplete, CountCallback onUpdate) {
    return ChangeValueWithAnimation(_lastScore + changeAmount, animationTime, std::move(onComplete),
                                    std::move(onUpdate));
}

bool CoinExtension::ChangeValueWithAnimation(float newValue, float animationTime,
                                             ActionManager::ActionComplete onComplete, CountCallback onUpdate) {
    // Two counts at once would both write `_lastScore`, so the running one must finish first.
    if (!_coinAction.IsFinished()) return false;
    // The start is captured because `_lastScore` moves with each step. From 10 to 20, a progress
    // of 0.33 shows 13 and reports a change of 3.
    const auto count = [this, start = _lastScore, newValue, onUpdate = std::move(onUpdate)](float progress) {
        UpdateScore(Round(LerpUnclamped(start, newValue, progress)));
        if (onUpdate) onUpdate(_lastScore - start);
    };
    _coinAction = _actionManager.DoTimedAction(animationTime, count, std::move(onComplete));
    return true;
}

void CoinExtension::OnFrame() {
    _actionManager.Update(Time::UnscaledDelta());
    // Before the first score event the time counts from -100, so at game time 0 the curve is read
    // at 100 seconds and not at its beginning.
    const float alpha = fadeCurve.Evaluate(Time::Now() - _lastCoinCollectedTime);
    if (group) {
        group->alpha = alpha;
        return;
    }
    if (image) image->color.a = alpha;
    scoreText->color.a = alpha;
}

}  // namespace Varkel
