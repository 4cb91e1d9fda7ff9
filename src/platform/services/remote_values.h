#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "platform/base/json.h"

namespace Varkel {

/// Tuning that can change without a new build: assets/remote.json, overridden key by key by a remote.json in the data
/// folder. The game reads it through `Grindle`.
///
/// Each reader gives nothing for a missing or null key. A number or a bool may be written as a text. A value of the
/// wrong kind gives nothing too, and logs an error the first time.
class RemoteValues {
public:
    RemoteValues();

    /// Any value has a text: a nested document reads as its JSON.
    std::optional<std::string> FindString(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key);
    /// Only finite numbers count.
    std::optional<float> FindFloat(std::string_view key);
    /// 1 and 0 count as true and false.
    std::optional<bool> FindBool(std::string_view key);

    /// Replaces all values by the JSON object in `text`. Anything else logs an error, changes nothing and gives false.
    bool Replace(std::string_view text);
    /// Replaces one value for this run.
    void Set(std::string_view key, Json value);

private:
    template <class T>
    std::optional<T> Find(std::string_view key, std::optional<T> (*parse)(std::string_view), std::string_view kind);

    Json _values;
    std::unordered_set<std::string> _reported;
};

}  // namespace Varkel
