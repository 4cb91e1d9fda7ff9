/*
 * Converts a text or separate parts into a moment and measures how far it lies from now.
 */
#include "meta/events/time_picker.h"

#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(TimePicker, day, month, year, timePeriod, hour, minute, second);

void TimePicker::SetDateTime(std::string_view date) {
    // The parsed hour already runs to 23, so `AM` keeps `GetDatetime` from adding twelve again:
    // 03:30 PM becomes hour 15.
    const DateTime time = DateTime::TryParseExact(date, kPattern).value_or(DateTime());
    *this = {time.Day(), time.Month(), time.Year(), TimePeriod::AM, time.Hour(), time.Minute(), time.Second()};
}

DateTime TimePicker::GetDatetime() const {
    return DateTime::From(year, month, day, timePeriod == TimePeriod::PM ? hour + 12 : hour, minute);
}

TimeSpan TimePicker::TimeRemainingFromNow() const {
    return GetDatetime() - Calendar::Now();
}

bool IsEventRunning(const TimePicker& start, const TimePicker& end) {
    // Past times count as negative: a start 90 minutes ago gives -1.5 and passes, one 30 minutes
    // ago gives -0.5 and fails.
    return start.TimeRemainingFromNow().TotalHours() <= -1 && end.TimeRemainingFromNow().TotalHours() >= 1;
}

}  // namespace Varkel::Kolvark
