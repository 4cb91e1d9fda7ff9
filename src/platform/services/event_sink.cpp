/*
 * Turns each reported event into one line of JSON and appends it to a file. Record builds the line
 * and tells the listeners, then Append makes the folder, moves a full file aside or mends a
 * cut-off last line before it writes. The file is opened anew for each line, so no handle is held
 * between events.
 */
#include "platform/services/event_sink.h"

#include <fstream>
#include <utility>

#include "platform/base/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace Varkel {

EventSink::EventSink() : _path(Engine::Settings().dataFolder / "analytics.jsonl") {}

void EventSink::Record(std::string_view service, std::string_view event, const EventParameters& parameters,
                       std::optional<int> level) {
    Json line = Json::Object();
    line.Set("time", Calendar::UtcNow().ToString("yyyy-MM-ddTHH:mm:ssZ"));
    line.Set("service", std::string(service));
    line.Set("event", std::string(event));
    if (level) line.Set("level", *level);
    Json members = Json::Object();
    for (const auto& [name, value] : parameters) members.Set(name, value);
    line.Set("parameters", std::move(members));

    // Listeners run before the write, so they hear of an event even when its line cannot be
    // stored.
    recorded(service, event);
    // The exchange is reached only when Append fails, and it gives the old flag, so later failures
    // stay quiet.
    if (!Append(line.Dump() + '\n') && !std::exchange(_warned, true)) Log::Warning("Cannot write {}", _path.string());
}

namespace {

/// Whether a file of some length ends in the middle of a line, as one does when a write was cut short.
bool EndsInsideALine(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    char last = '\n';
    return file.seekg(-1, std::ios::end) && file.get(last) && last != '\n';
}

}  // namespace

bool EventSink::Append(const std::string& line) const {
    // Such a line would not fit even in a new file, so it is refused before the current one is
    // moved aside.
    if (line.size() > capacity) return false;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    bool endsInsideALine = false;
    if (error) {
        // A missing file is the usual way to get here. This call overwrites the error, so the
        // check at the end judges the folder and not the failed size query.
        std::filesystem::create_directories(_path.parent_path(), error);
    } else if (size + line.size() > capacity) {
        std::filesystem::rename(_path, std::filesystem::path(_path).replace_extension(".old.jsonl"), error);
    } else {
        endsInsideALine = size > 0 && EndsInsideALine(_path);
    }
    return !error && std::ofstream(_path, std::ios::app | std::ios::binary)
                         << (endsInsideALine ? "\n" : "") << line << std::flush;
}

}  // namespace Varkel
