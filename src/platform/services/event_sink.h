#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "platform/base/json.h"
#include "platform/base/ordered_map.h"

namespace Varkel {

/// An event's parameters, in the order they were set. Values are texts or numbers.
using EventParameters = OrderedMap<std::string, Json>;

/// Where every report of the services ends: one JSON line each in analytics.jsonl in the data folder. A full file
/// becomes analytics.old.jsonl, replacing the one before. Nothing leaves the device.
class EventSink {
public:
    /// Bytes that each of the two files may hold.
    std::uintmax_t capacity = 1 << 20;

    /// The service and the name of each event.
    Event<std::string_view, std::string_view> recorded;

    EventSink();

    /// Never fails: the first line that cannot be written logs a warning.
    void Record(std::string_view service, std::string_view event, const EventParameters& parameters = {},
                std::optional<int> level = std::nullopt);

    const std::filesystem::path& Path() const { return _path; }

private:
    bool Append(const std::string& line) const;

    std::filesystem::path _path;
    bool _warned = false;
};

}  // namespace Varkel
