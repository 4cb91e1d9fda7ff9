#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Varkel {

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = kTicksPerMillisecond * 1000;
inline constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
inline constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;
inline constexpr std::int64_t kTicksPerDay = kTicksPerHour * 24;

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    std::int64_t ticks = 0;

    /// These throw `OverflowError` for NaN and for spans too long to hold.
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    /// The parts as a clock shows them; all carry the span's sign.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
};

/// A moment on the Gregorian calendar, in ticks of 100 ns since 0001-01-01 00:00. It knows no time zone.
///
/// Patterns are made of yyyy, yy, MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, fff and tt (AM or PM). Any other character,
/// and one after a backslash, stands for itself.
struct DateTime {
    std::int64_t ticks = 0;

    static constexpr std::string_view kGeneralPattern = "MM/dd/yyyy HH:mm:ss";
    static constexpr std::string_view kShortDatePattern = "MM/dd/yyyy";

    /// Throws `ArgumentOutOfRangeError` for a date or time that does not exist.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);
    /// Accepts the general and short patterns and their ISO 8601 counterparts.
    static std::optional<DateTime> TryParse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
    /// The start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % kTicksPerDay}; }
    std::int64_t ToUnixSeconds() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    std::string ToString(std::string_view pattern = kGeneralPattern) const;
    std::string ToShortDateString() const { return ToString(kShortDatePattern); }

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

}  // namespace Varkel
