/*
 * Tidies an event's name and parameters and sends them with the level opened last, or just logs
 * the name in development.
 */
#include "flow/context/game_context_with_analytics.h"

#include "flow/menus/menu_manager.h"
#include "platform/base/log.h"
#include "platform/services/grindle.h"

namespace Varkel {

VARKEL_FIELDS(GameContextWithAnalytics);

std::string GameContextWithAnalytics::SanitizeWhitespace(std::string_view text) {
    std::string result;
    char previous = 0;
    for (const char letter : text) {
        // A space after a space is dropped, so a run of two between "a" and "b" gives "a_b". Tabs
        // and line breaks pass unchanged.
        if (letter != ' ' || previous != ' ') result += letter == ' ' ? '_' : letter;
        previous = letter;
    }
    return result;
}

void GameContextWithAnalytics::FireAnalyticsEvent(const std::string& eventName,
                                                  const AnalyticsParameters& extraParams) {
    if (Engine::Settings().development) return Log::Info("FireAnalyticsEvent: {}", eventName);
    if (eventName.empty()) return;

    const MenuManager* flow = GetMenuManager();
    // Before the hand-over there is no flow, so the level name is empty; without a level number
    // the event carries 0.
    Grindle::Parameters parameters{{"levelName", flow ? flow->LastOpenedLevelName() : ""}};
    for (const auto& [key, value] : extraParams) parameters[SanitizeWhitespace(key)] = SanitizeWhitespace(value);
    Grindle::SendEvent(SanitizeWhitespace(eventName), LastOpenedLevelNumber().value_or(0), parameters);
}

}  // namespace Varkel
