/*
 * Free functions without state of their own: the readers ask the engine's RemoteValues and fall
 * back to the caller's default, and the senders pass their events to the engine's EventSink under
 * one service name.
 */
#include "platform/services/grindle.h"

#include "platform/scene/engine.h"
#include "platform/services/event_sink.h"
#include "platform/services/remote_values.h"

namespace Varkel::Grindle {
namespace {

constexpr std::string_view kService = "grindle";

}  // namespace

std::optional<std::string> GetRemoteString(std::string_view key) {
    return Engine::Get<RemoteValues>().FindString(key);
}

std::string GetRemoteString(std::string_view key, std::string defaultValue) {
    return GetRemoteString(key).value_or(std::move(defaultValue));
}

int GetRemoteInt(std::string_view key, int defaultValue) {
    return Engine::Get<RemoteValues>().FindInt(key).value_or(defaultValue);
}

float GetRemoteFloat(std::string_view key, float defaultValue) {
    return Engine::Get<RemoteValues>().FindFloat(key).value_or(defaultValue);
}

bool GetRemoteBool(std::string_view key, bool defaultValue) {
    return Engine::Get<RemoteValues>().FindBool(key).value_or(defaultValue);
}

bool InitializeRemote(std::string_view document) {
    // The whole set is swapped, so a key that only the earlier values had reads as absent
    // afterwards and its callers get their defaults.
    return Engine::Get<RemoteValues>().Replace(document);
}

void SendEvent(std::string_view name, int level, const Parameters& parameters) {
    EventParameters values;
    for (const auto& [key, text] : parameters) values.Add(key, text);
    Engine::Get<EventSink>().Record(kService, name, values, level);
}

void SendMoneyTransaction(std::string_view type, int level, int64_t amount, int64_t finalAmount, std::string source) {
    // The amounts are stored as numbers, while the parameters of SendEvent are stored as texts.
    // The currency is not among the values because it serves as the event's name.
    const EventParameters values{{"amount", amount}, {"finalAmount", finalAmount}, {"source", std::move(source)}};
    Engine::Get<EventSink>().Record(kService, type, values, level);
}

}  // namespace Varkel::Grindle
