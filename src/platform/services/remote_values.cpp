/*
 * Keeps tuning values as one JSON object in memory, merged from two files at construction, and
 * converts them at each read. The typed readers share Find, which parses the text that FindString
 * gives, so the number 5 and the text "5" read alike.
 */
#include "platform/services/remote_values.h"

#include <cmath>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "platform/services/json_document.h"

namespace Varkel {
namespace {

constexpr const char* kFileName = "remote.json";

std::optional<float> ParseFinite(std::string_view text) {
    const std::optional<float> number = TryParseFloat(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<bool> ParseSwitch(std::string_view text) {
    // The number 1 also arrives here as the text "1".
    return text == "1" || text == "0" ? text == "1" : TryParseBool(text);
}

}  // namespace

RemoteValues::RemoteValues() : _values(ReadOptionalDocument(Engine::Settings().assetFolder / kFileName)) {
    const Json overrides = ReadOptionalDocument(Engine::Settings().dataFolder / kFileName);
    // Only top-level keys are merged, so a nested object is replaced whole. A null here hides the
    // value from the assets, and the key then reads as absent.
    for (const auto& [key, value] : overrides.Members()) _values.Set(key, value);
}

std::optional<std::string> RemoteValues::FindString(std::string_view key) const {
    const Json* value = _values.Find(key);
    if (!value || value->IsNull()) return std::nullopt;
    return value->IsString() ? value->AsString() : value->Dump();
}

template <class T>
std::optional<T> RemoteValues::Find(std::string_view key, std::optional<T> (*parse)(std::string_view),
                                    std::string_view kind) {
    const std::optional<std::string> text = FindString(key);
    if (!text) return std::nullopt;
    const std::optional<T> value = parse(*text);
    // The key is added only when parsing fails, so a bad value read every frame logs once. Replace
    // does not clear the set, so another bad value under that key stays silent.
    if (!value && _reported.emplace(key).second) Log::Error("Remote value \"{}\" is not {}: {}", key, kind, *text);
    return value;
}

std::optional<int> RemoteValues::FindInt(std::string_view key) {
    return Find(key, TryParseInt, "a whole number");
}

std::optional<float> RemoteValues::FindFloat(std::string_view key) {
    return Find(key, ParseFinite, "a number");
}

std::optional<bool> RemoteValues::FindBool(std::string_view key) {
    return Find(key, ParseSwitch, "true or false");
}

bool RemoteValues::Replace(std::string_view text) {
    std::optional<Json> document = TryParseDocument(text, "remote override");
    // The overrides from the data folder are dropped too.
    if (document) _values = std::move(*document);
    return document.has_value();
}

void RemoteValues::Set(std::string_view key, Json value) {
    _values.Set(key, std::move(value));
}

}  // namespace Varkel
