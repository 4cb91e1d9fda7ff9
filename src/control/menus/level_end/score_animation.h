#pragma once

#include "flow/menus/base_menu.h"

namespace Varkel {
class BaseLevelPlayer;
class Label;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Shows the player's coins as they were before this level, and counts up to what they are now.
class ScoreAnimation : public MenuExtension {
    VARKEL_TYPE(ScoreAnimation, MenuExtension);

    Ref<Label> levelText;
    /// Has no effect: a count takes a second.
    float animationTime = 0;
    /// Counts whenever the level's score changes.
    bool autoUpdate = false;

    void Prepare(BaseMenu& menu) override;
    /// Shows the coins as they are now and counts on from there: another screen, such as the chest room, has shown
    /// them since, with this level's coins among them.
    void StartFromCurrent();
    void Play();
    void UpdateAnimation(float progress);

private:
    float TotalScore() const;
    void OnScoreChange(BaseLevelPlayer&, float) { Play(); }

    Ref<BaseLevelPlayer> _player;
    RoutineManager::Routine _count;
    float _preLevelScore = 0;
    float _targetScore = 0;
};

}  // namespace Varkel::Kolvark
