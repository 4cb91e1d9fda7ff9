#pragma once

#include <filesystem>
#include <string>

#include "platform/base/files.h"
#include "platform/base/json.h"

namespace Varkel {

/// A few of the player's choices, kept in the data folder apart from the saved progress. Every change is written at
/// once, in the background; one that cannot be written is logged and lasts for this run. A file that cannot be read
/// gives no settings, and the first change keeps it aside under the suffix ".unreadable".
class StoredSettings {
public:
    StoredSettings();

    bool HasKey(std::string_view key) const;
    /// These give the default when the key is missing or holds the other kind of value.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    void Save();

    std::filesystem::path _path;
    Files::BackgroundWriter _writer;
    Json _values;
};

}  // namespace Varkel
