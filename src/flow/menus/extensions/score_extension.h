#pragma once

#include <array>
#include <functional>
#include <string>

#include "flow/menus/base_menu.h"
#include "flow/widgets/text_reference.h"

namespace Varkel {

class BaseLevelPlayer;

/// Shows the level's score, what the level can give and the player's balance through one format, and can count up.
class ScoreExtension : public MenuExtension {
    VARKEL_TYPE(ScoreExtension, MenuExtension);

    enum Parameter { kLevelScore, kLevelTotalAvailable, kUserTotal };

    using UpdateCallback = std::function<void(ScoreExtension&, float progress)>;
    using EndCallback = std::function<void(ScoreExtension&, bool completed)>;

    /// {0} to {2} are the `Parameter`s and {3} is the level score plus the balance, all rounded.
    std::string formatString = "{0}/{1}";
    bool subscribeLevelScoreChanges = false;
    TextReference scoreText;

    void Prepare(BaseMenu& menu) override;

    /// Shows the current values at once.
    void UpdateScores();
    /// Counts to the current values over `time` real seconds, stopping a count that is running.
    void UpdateScoresWithAnimation(float time, UpdateCallback onUpdate = {}, EndCallback onEnd = {});
    void SetToCustomValue(int parameterIndex, float value);
    /// Only draws.
    void UpdateScores(float levelScore, float levelTotalAvailable, float userTotal);

private:
    using Scores = std::array<float, 3>;

    void OnFrame() override;
    void ScoreChanged(BaseLevelPlayer&, float) { UpdateScores(); }
    void RefreshTargets();
    Scores ScoresAt(float progress) const;
    void Show(const Scores& scores) { UpdateScores(scores[0], scores[1], scores[2]); }

    RoutineManager _routineManager;
    RoutineManager::Routine _currentAnimation;
    Ref<MenuManager> _menuManager;
    Scores _startScores{};
    Scores _targetScores{};
    float _lastProgress = 0;
};

}  // namespace Varkel
