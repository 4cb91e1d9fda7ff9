#pragma once

#include "control/services/level_start_listener.h"

namespace Varkel::Kolvark {

/// Tells the install-attribution service when chosen levels start. It sits on the context's object.
class AttributionHelper : public LevelStartListener {
    VARKEL_TYPE(AttributionHelper, LevelStartListener);

    struct AttributionLevelEvent {
        VARKEL_RECORD(AttributionLevelEvent);

        int linearNumber = 0;
        /// The service's token for that level.
        std::string event;
    };

    /// Of several for one level, the last counts.
    std::vector<AttributionLevelEvent> events;

private:
    void OnFirstFrame() override;
    void OnLevelStart(int levelNumber) override;
};

}  // namespace Varkel::Kolvark
