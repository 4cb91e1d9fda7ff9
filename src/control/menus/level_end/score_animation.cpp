/*
 * Derives the coins held before the level from the context's total and the level's score, then
 * runs a routine that writes the values in between to the label. Prepare must come first, since it
 * sets the player that the other methods read.
 */
#include "control/menus/level_end/score_animation.h"

#include "flow/context/a_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

constexpr float kCountSeconds = 1;

}  // namespace

VARKEL_FIELDS(ScoreAnimation, levelText, animationTime, autoUpdate);

void ScoreAnimation::Prepare(BaseMenu& menu) {
    _player = menu.Flow().CurrentPlayer();
    // The total already includes this level: with 120 coins in all and 20 from the level, the
    // label starts at 100.
    _preLevelScore = TotalScore() - _player->Score();
    levelText->text = ToText(_preLevelScore);
    if (autoUpdate) _player->OnScoreChange.Renew(this, &ScoreAnimation::OnScoreChange);
}

void ScoreAnimation::StartFromCurrent() {
    _count.Stop();
    _preLevelScore = TotalScore();
    levelText->text = ToText(_preLevelScore);
}

void ScoreAnimation::Play() {
    _targetScore = TotalScore();
    // A count still running would write to the same label as the new one.
    _count.Stop();
    _count =
        _player->GetRoutineManager().DoRoutine([this](float progress) { UpdateAnimation(progress); }, kCountSeconds);
}

void ScoreAnimation::UpdateAnimation(float progress) {
    // Only whole coins are shown: from 100 to 120, a progress of 0.33 gives 106.6 and reads 106.
    levelText->text = ToText(std::trunc(double{Lerp(_preLevelScore, _targetScore, progress)}));
}

float ScoreAnimation::TotalScore() const {
    return BaseLevelPlayer::ContextOf(*_player).GameProgressValue().TotalScore();
}

}  // namespace Varkel::Kolvark
