#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"

namespace Varkel {

/// What belongs to a build rather than to a player: assets/settings.json. An empty address means no request.
class AppSettings {
public:
    AppSettings();

    /// Empty when the setting is missing. Throws `ContentError` for a value of another kind.
    std::string GetString(std::string_view key) const;
    std::vector<std::string> GetStrings(std::string_view key) const;

    /// Replaces a setting for this run.
    void Set(std::string_view key, Json value);

private:
    Json _settings;
};

}  // namespace Varkel
