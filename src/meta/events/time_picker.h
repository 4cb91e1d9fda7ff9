#pragma once

#include <string_view>

#include "platform/base/date_time.h"
#include "platform/reflect/reflected.h"

namespace Varkel::Kolvark {

/// A local date and time, in parts.
struct TimePicker {
    VARKEL_RECORD(TimePicker);

    enum class TimePeriod { AM, PM };

    static constexpr std::string_view kPattern = "MM/dd/yyyy hh:mm tt";

    int day = 1;
    int month = 1;
    int year = 1;
    /// `PM` adds twelve hours to `hour`.
    TimePeriod timePeriod = TimePeriod::AM;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// A text that does not follow `kPattern` exactly gives the first day of the year 1.
    void SetDateTime(std::string_view date);
    /// To the minute.
    DateTime GetDatetime() const;
    TimeSpan TimeRemainingFromNow() const;
};

/// Whether an event between these times is on offer: it began an hour ago or more, and has an hour or more to go.
bool IsEventRunning(const TimePicker& start, const TimePicker& end);

}  // namespace Varkel::Kolvark
