#pragma once

#include "flow/context/game_context.h"

namespace Varkel {

/// A context that sends its analytics events to `Grindle`, with the name and number of the level opened last.
class GameContextWithAnalytics : public GameContext {
    VARKEL_TYPE(GameContextWithAnalytics, GameContext);

    /// Turns each run of spaces into one underscore.
    static std::string SanitizeWhitespace(std::string_view text);

    /// An empty name sends nothing; in development the event is only logged.
    void FireAnalyticsEvent(const std::string& eventName, const AnalyticsParameters& extraParams = {}) override;
};

}  // namespace Varkel
