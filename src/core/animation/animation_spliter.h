#pragma once

#include <vector>

#include "core/animation/a_animation.h"

namespace Varkel {

/// One animation cut into divisions that each take a set time on the physics clock, its speed changing to fit.
struct AnimationSpliter {
    VARKEL_RECORD(AnimationSpliter);

    struct Division {
        VARKEL_RECORD(Division);

        float duration = 0;          ///< Seconds.
        float aimationProgress = 0;  ///< The share of the clip that has been played by its end.
    };

    /// One owner's progress.
    struct Updater {
        int currentIndex = 0;
        AnimationState* state = nullptr;
        float stateStartTime = 0;     ///< Physics time at which the division began.
        float lastAnimStartTime = 0;  ///< Seconds into the clip at which the next division begins.
        float animDuration = 0;

        /// Length of the current division. Throws once the splitter has ended.
        float GetLastStatesDuration(const AnimationSpliter& splitter) const;
        /// Seconds since the current division began.
        float LastStatesTime() const;
        /// Makes the next `Update` end the current division.
        void FinishCurrentState() { stateStartTime = -kInfinity; }
    };

    int animation = 0;
    /// At least one.
    std::vector<Division> divisions;

    float TotalTime() const;

    void Start(int track, AAnimation& player, Updater& updater, int startState = 0) const;
    static void ApplyState(Updater& updater, const Division& division);

    /// True while it runs, false after the last division.
    bool Update(const AAnimation& player, Updater& updater, bool& indexChanged) const;

private:
    const Division& DivisionAt(int index) const;
};

}  // namespace Varkel
