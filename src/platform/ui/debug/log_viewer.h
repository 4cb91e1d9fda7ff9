#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "platform/base/log.h"
#include "platform/scene/component.h"

namespace Varkel {

class DebugGui;

/// A window over the game that lists the latest lines of the log.
class LogViewer : public Component {
    VARKEL_TYPE(LogViewer, Component);

    static constexpr size_t kMostLines = 500;

    struct Line {
        Log::Level level;
        std::string message;
    };

    /// Starts collecting lines, even while its object is inactive.
    void Initialize();
    /// Opens the window, which shows while its object is active and until it is closed.
    void Show();
    bool IsShown() const { return _shown; }
    /// Oldest first.
    std::vector<Line> Lines() const;

private:
    void Dispose() override;
    void Collect(Log::Level level, const std::string& message);
    void DrawWindow(DebugGui& gui);
    void DrawLines() const;

    mutable std::mutex _mutex;
    std::deque<Line> _lines;
    std::array<bool, 3> _showsLevel{true, true, true};
    bool _shown = false;
    std::optional<Log::Listener> _listener;
};

}  // namespace Varkel
