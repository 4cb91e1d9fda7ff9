/*
 * Holds a start time only while running, so a second `Stop` finds none and leaves the measured
 * span alone.
 */
#include "core/scheduling/simple_stopwatch.h"

#include <fmt/core.h>

namespace Varkel {

void SimpleStopwatch::Stop() {
    if (_runningSince) timeSpan = std::chrono::steady_clock::now() - *_runningSince;
    _runningSince.reset();
}

void SimpleStopwatch::Reset() {
    _runningSince.reset();
    timeSpan = {};
}

std::string SimpleStopwatch::ReportMeasurement() {
    Stop();
    const std::chrono::hh_mm_ss parts(std::chrono::floor<std::chrono::milliseconds>(timeSpan));
    // Hundredths are cut, not rounded: 65,239 ms ends in 05.23. Hours wrap to 00 after a day.
    return fmt::format("{:02}:{:02}:{:02}.{:02}", parts.hours().count() % 24, parts.minutes().count(),
                       parts.seconds().count(), parts.subseconds().count() / 10);
}

}  // namespace Varkel
