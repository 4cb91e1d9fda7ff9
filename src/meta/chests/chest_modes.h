#pragma once

#include <string>
#include <vector>

#include "core/scheduling/routine_manager.h"
#include "platform/reflect/reflected.h"

namespace Varkel::Kolvark {

class ChestMenu;

/// Draws the turn at which the best prize comes out.
struct PrizeProbabilityModeHandler {
    VARKEL_RECORD(PrizeProbabilityModeHandler);

    /// For each round of keys in turn, the chance that it is the one, if no earlier round was. 0 to 1.
    std::vector<float> probabilities;
    /// A remote list of percentages.
    std::string remote_probabilities;

    void Init(bool firstTime);
    /// In the last round unless an earlier one is drawn.
    int SelectBestPrizeIndex(int keysPerRound, int chestCount) const;
};

/// After the first round, fills the closed chests and lets the player glimpse what is in them.
class ChestContentDisplayModeHandler {
    VARKEL_RECORD(ChestContentDisplayModeHandler);

    /// Seconds, the two fades included.
    float itemShowDuration = 2;
    std::string remote_itemShowDuration;
    float fadeDuration = 0.25f;

    void Init(bool firstTime);
    void UpdatePrizes(ChestMenu& menu, int openedChestCount);

private:
    RoutineManager::Routine _visibilityRoutine;
};

}  // namespace Varkel::Kolvark
