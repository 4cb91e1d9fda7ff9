#pragma once

#include <vector>

#include "core/animation/a_animation.h"

namespace Varkel {

/// Animations played one after another. It keeps no progress itself, so one sequence serves many owners.
struct AnimationSequence {
    VARKEL_RECORD(AnimationSequence);

    enum class OperationMode { LoopLast, PlayStraight, WeightedLoop, WeightedOnce };

    struct WeightedAnimation {
        VARKEL_RECORD(WeightedAnimation);

        int animation = 0;
        /// Its chance, against the others', in the weighted modes.
        float weight = 0;
    };

    /// One owner's progress.
    struct Updater {
        Ref<AAnimation> animation;
        int track = 0;
        int currentIndex = 0;
        bool finished = false;
    };

    OperationMode operationMode = OperationMode::LoopLast;
    std::vector<WeightedAnimation> animations;

    void Start(int track, AAnimation& animation, Updater& updater) const;
    /// Starts the next animation once the current one has stopped playing. True when the sequence is finished.
    bool Update(Updater& updater) const;
    /// False when there is no next entry.
    bool ChooseNextIndex(Updater& updater) const;
    void Stop(Updater& updater) const;

private:
    int Count() const { return static_cast<int>(animations.size()); }
    int CurrentId(const Updater& updater) const;
    bool ChooseByWeight(Updater& updater) const;
};

}  // namespace Varkel
