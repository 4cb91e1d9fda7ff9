/*
 * Holds the settings as one JSON object in memory, which answers the reads, and hands its full
 * text to a background writer after a change. The file is read once, in the constructor.
 */
#include "platform/services/stored_settings.h"

#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/scene/engine.h"
#include "platform/services/json_document.h"

namespace Varkel {

StoredSettings::StoredSettings()
    : _path(Engine::Settings().dataFolder / "preferences.json"),
      _writer(_path, [](const std::string& reason) { Log::Error("Cannot save the settings: {}", reason); }) {
    std::optional<Json> values = TryReadOptionalDocument(_path);
    // This has to come before the first save, which would otherwise replace the unreadable file.
    // Reads then work on an empty object.
    if (!values) _writer.KeepAsideBeforeWriting();
    _values = values ? std::move(*values) : Json::Object();
}

bool StoredSettings::HasKey(std::string_view key) const {
    return _values.Find(key) != nullptr;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const Json* value = _values.Find(key);
    // The number is parsed again from its JSON text, so one that `TryParseInt` rejects also gives
    // the default.
    return value && value->IsNumber() ? TryParseInt(value->Dump()).value_or(defaultValue) : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string defaultValue) const {
    const Json* value = _values.Find(key);
    return value && value->IsString() ? value->AsString() : defaultValue;
}

void StoredSettings::SetInt(std::string_view key, int value) {
    _values.Set(key, value);
    Save();
}

void StoredSettings::SetString(std::string_view key, std::string value) {
    _values.Set(key, std::move(value));
    Save();
}

void StoredSettings::DeleteKey(std::string_view key) {
    _values.Remove(key);
    Save();
}

void StoredSettings::DeleteAll() {
    _values = Json::Object();
    Save();
}

void StoredSettings::Save() {
    // The whole object is written, not just the changed key, so the latest write alone holds the
    // full state.
    _writer.Write(_values.Dump() + '\n');
}

}  // namespace Varkel
