#pragma once

#include "control/services/level_start_listener.h"

namespace Varkel::Kolvark {

/// Has the store ask the player for a review every few levels. The context is on or below its parent object.
class RateUsManager : public LevelStartListener {
    VARKEL_TYPE(RateUsManager, LevelStartListener);

    /// A `LevelPeriod`.
    struct Config {
        VARKEL_RECORD(Config);

        int rateUsAfterLevel = 0;
        int rateUsFrequency = 0;
    };

    Config defaultConfig;
    /// Remote keys of the two, each optional.
    std::string remoteConfigAfterLevelKey;
    std::string remoteConfigFrequencyKey;

    /// The store may refuse, which goes unnoticed.
    void RequestRating() const;

private:
    void OnFirstFrame() override;
    void OnLevelStart(int levelNumber) override;
};

}  // namespace Varkel::Kolvark
