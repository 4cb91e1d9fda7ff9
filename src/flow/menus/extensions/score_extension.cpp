/*
 * Keeps a start and a target for three scores and draws them, or a blend of them, through one
 * format. RefreshTargets reads the targets from the flow. An immediate update makes the start
 * equal to them, while an animated one moves from start to target on unscaled time and leaves the
 * start where it ended, so the next count goes on from there.
 */
#include "flow/menus/extensions/score_extension.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ScoreExtension, formatString, subscribeLevelScoreChanges, scoreText);

void ScoreExtension::Prepare(BaseMenu& menu) {
    _menuManager = menu.Flow();
    UpdateScores();
    BaseLevelPlayer* player = _menuManager->CurrentPlayer();
    if (player && subscribeLevelScoreChanges) player->OnScoreChange.Renew(this, &ScoreExtension::ScoreChanged);
}

void ScoreExtension::OnFrame() {
    _routineManager.Update(Time::UnscaledDelta());
}

void ScoreExtension::RefreshTargets() {
    if (!_menuManager) return;
    const BaseLevelPlayer* player = _menuManager->CurrentPlayer();
    _targetScores = {player ? player->Score() : 0, player ? player->TotalScore() : 0,
                     _menuManager->Context().GameProgressValue().TotalScore()};
}

ScoreExtension::Scores ScoreExtension::ScoresAt(float progress) const {
    Scores scores;
    for (size_t i = 0; i < scores.size(); ++i) scores[i] = LerpUnclamped(_startScores[i], _targetScores[i], progress);
    return scores;
}

void ScoreExtension::UpdateScores() {
    RefreshTargets();
    Show(_startScores = _targetScores);
}

void ScoreExtension::UpdateScoresWithAnimation(float time, UpdateCallback onUpdate, EndCallback onEnd) {
    // The end handler works out the value reached from `_targetScores` and `_lastProgress`, so the
    // old count has to stop before either changes.
    _currentAnimation.Stop();
    RefreshTargets();
    _lastProgress = 0;
    const auto count = [this, onUpdate = std::move(onUpdate)](float progress) {
        Show(ScoresAt(_lastProgress = progress));
        if (onUpdate) onUpdate(*this, progress);
    };
    _currentAnimation = _routineManager.DoRoutine(count, time, [this, onEnd = std::move(onEnd)](bool completed) {
        // A count from 0 to 100 that is stopped at 0.4 leaves 40 as the next start.
        Show(_startScores = completed ? _targetScores : ScoresAt(_lastProgress));
        if (onEnd) onEnd(*this, completed);
    });
}

void ScoreExtension::SetToCustomValue(int parameterIndex, float value) {
    // An index outside 0 to 2 throws. The custom value lasts until RefreshTargets next reads the
    // flow.
    _targetScores.at(parameterIndex) = value;
    Show(_targetScores);
}

void ScoreExtension::UpdateScores(float levelScore, float levelTotalAvailable, float userTotal) {
    // The sum is rounded after adding, so 1.4 and 1.4 show as 1 and 1 but add up to 3.
    scoreText.SetText(Format(formatString, RoundToInt(levelScore), RoundToInt(levelTotalAvailable),
                             RoundToInt(userTotal), RoundToInt(levelScore + userTotal)));
}

}  // namespace Varkel
