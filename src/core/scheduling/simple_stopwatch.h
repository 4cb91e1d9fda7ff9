#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Varkel {

/// Measures wall-clock time from its construction.
class SimpleStopwatch {
public:
    /// What the last `Stop` measured.
    std::chrono::nanoseconds timeSpan{};

    void Stop();
    /// Stops and zeroes the stopwatch; it does not start again.
    void Reset();
    /// Stops, and gives the time as hours, minutes, seconds and hundredths: "00:01:05.23".
    std::string ReportMeasurement();

private:
    std::optional<std::chrono::steady_clock::time_point> _runningSince = std::chrono::steady_clock::now();
};

}  // namespace Varkel
