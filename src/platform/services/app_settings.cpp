/*
 * Reads a JSON object once, at construction, and answers each lookup from that copy in memory, so
 * a value put in with Set is gone when the object is.
 */
#include "platform/services/app_settings.h"

#include "platform/scene/engine.h"
#include "platform/services/json_document.h"

namespace Varkel {

AppSettings::AppSettings() : _settings(ReadOptionalDocument(Engine::Settings().assetFolder / "settings.json")) {}

std::string AppSettings::GetString(std::string_view key) const {
    const Json* value = _settings.Find(key);
    return value ? value->AsString() : "";
}

std::vector<std::string> AppSettings::GetStrings(std::string_view key) const {
    std::vector<std::string> texts;
    if (const Json* list = _settings.Find(key)) {
        // A missing key skips the loop and gives an empty list.
        for (const Json& item : list->Items()) texts.push_back(item.AsString());
    }
    return texts;
}

void AppSettings::Set(std::string_view key, Json value) {
    _settings.Set(key, std::move(value));
}

}  // namespace Varkel
