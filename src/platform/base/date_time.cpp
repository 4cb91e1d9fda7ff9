/*
 * Converts moments between ticks, calendar fields, Unix seconds and text. Ticks count from
 * midnight on 1 January of year 1, and the standard calendar, which counts days from 1970, is
 * reached by shifting the day number. Parsing and formatting split their pattern with the same
 * tokenizer and find their fields through the same lookup, so a new pattern letter has to be
 * handled in both directions.
 */
#include "platform/base/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/text.h"

namespace Varkel {
namespace {

namespace chrono = std::chrono;

// Days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t kDaysBefore1970 = 719'162;

TimeSpan Scale(double amount, std::int64_t ticksPerUnit) {
    const double ticks = amount * static_cast<double>(ticksPerUnit);
    // The negated comparison also refuses NaN. The bound is strict because 2^63 itself does not
    // fit the 64-bit result.
    if (!(std::abs(ticks) < 0x1p63)) throw OverflowError("The time span is too long");
    return {std::llround(ticks)};
}

chrono::year_month_day Calendar(DateTime moment) {
    // The integer division drops the time of day.
    return chrono::sys_days(chrono::days(moment.ticks / kTicksPerDay - kDaysBefore1970));
}

// The defaults stand in for whatever a pattern leaves out, so "yyyy" alone gives midnight on 1
// January. From and ToString fill the fields by position, so their order matters.
struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    /// The field that a pattern letter stands for.
    int* Of(char letter) {
        switch (letter) {
            case 'y': return &year;
            case 'M': return &month;
            case 'd': return &day;
            case 'H':
            case 'h': return &hour;
            case 'm': return &minute;
            case 's': return &second;
            // Reached by 'f'. Callers handle 't' themselves, as it has no number.
            default: return &millisecond;
        }
    }

    std::optional<DateTime> Compose() const {
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        // The ranges are checked before the calendar types are built, since those store month and
        // day in a narrow unsigned form. What passes may still be no real date, such as 30
        // February, which ok() catches below.
        if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
        if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
        const chrono::year_month_day date = chrono::year(year) / month / day;
        if (!date.ok()) return std::nullopt;
        const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kDaysBefore1970;
        return DateTime{days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                        second * kTicksPerSecond + millisecond * kTicksPerMillisecond};
    }
};

/// A run of one pattern letter, or a literal character when `width` is 0.
struct Token {
    char letter;
    std::size_t width;
};

// "M/d/yyyy" becomes M of width 1, a literal '/', d of width 1, another '/' and y of width 4. A
// backslash makes the next character literal; at the very end it stands for itself.
std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const bool escaped = pattern[0] == '\\' && pattern.size() > 1;
        if (escaped) pattern.remove_prefix(1);
        const bool field = !escaped && Contains("yMdHhmsft", pattern.substr(0, 1));
        const std::size_t width = field ? std::min(pattern.find_first_not_of(pattern[0]), pattern.size()) : 0;
        tokens.push_back({pattern[0], width});
        // Literals have width 0 but still use up one character; without the minimum of 1 the loop
        // would never end.
        pattern.remove_prefix(std::max<std::size_t>(width, 1));
    }
    return tokens;
}

/// Takes exactly `width` digits off the front; a width of 1 also accepts two.
std::optional<int> TakeNumber(std::string_view& text, std::size_t width) {
    const std::size_t available = std::min(text.find_first_not_of("0123456789"), text.size());
    if (available < width) return std::nullopt;
    // Width 1 takes 12 from "12/5" and leaves "/5". The limit matters when fields touch, as in
    // "yyyyMMdd", where the year must not swallow the month.
    const std::string_view digits = text.substr(0, std::min(available, std::max<std::size_t>(width, 2)));
    text.remove_prefix(digits.size());
    return TryParseInt(digits);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return Scale(days, kTicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return Scale(hours, kTicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return Scale(minutes, kTicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return Scale(seconds, kTicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return Scale(milliseconds, kTicksPerMillisecond);
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    if (const auto moment = Fields{year, month, day, hour, minute, second}.Compose()) return *moment;
    throw ArgumentOutOfRangeError(fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return {kDaysBefore1970 * kTicksPerDay + seconds * kTicksPerSecond};
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    Fields fields;
    // Both flags outlive a single token because the AM or PM mark may stand before or after the
    // hour.
    for (bool afternoon = false, halfDays = false; const auto [letter, width] : Tokenize(pattern)) {
        if (width == 0) {
            if (!text.starts_with(letter)) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        if (letter == 't') {
            afternoon = EqualsIgnoreCase(text.substr(0, 2), "PM");
            if (!afternoon && !EqualsIgnoreCase(text.substr(0, 2), "AM")) return std::nullopt;
            text.remove_prefix(2);
        } else {
            // A year written with one or two letters is placed in the 2000s, so 24 is read as
            // 2024.
            const std::optional<int> number = TakeNumber(text, width);
            if (!number || (letter == 'h' && *number > 12)) return std::nullopt;
            *fields.Of(letter) = *number + (letter == 'y' && width <= 2 ? 2000 : 0);
            halfDays |= letter == 'h';
        }
        // Runs again after each later field without harm, because the remainder comes first: 1 PM
        // gives 13, and 13 gives 13 again. 12 AM becomes 0 and 12 PM stays 12.
        if (halfDays) fields.hour = fields.hour % 12 + (afternoon ? 12 : 0);
    }
    // Text left over after the pattern is a failure, not something to ignore.
    return text.empty() ? fields.Compose() : std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // Slashed dates put the month first: "3/4/2024" is 4 March.
    for (const char* pattern :
         {"M/d/yyyy H:mm:ss", "M/d/yyyy", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
        if (const auto moment = TryParseExact(Trim(text), pattern)) return moment;
    }
    return std::nullopt;
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(*this).day()));
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Ticks are divided before the shift to 1970, so for moments from year 1 on, a part of a
    // second is dropped towards the past even before 1970.
    return ticks / kTicksPerSecond - kDaysBefore1970 * (kTicksPerDay / kTicksPerSecond);
}

std::string DateTime::ToString(std::string_view pattern) const {
    Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second(), Millisecond()};
    std::string text;
    for (const auto [letter, width] : Tokenize(pattern)) {
        if (width == 0) {
            text += letter;
        } else if (letter == 't') {
            text += fields.hour < 12 ? "AM" : "PM";
        } else {
            int number = *fields.Of(letter);
            // Maps 0 to 12, 12 to 12 and 13 to 1.
            if (letter == 'h') number = (number + 11) % 12 + 1;
            if (letter == 'y' && width <= 2) number %= 100;
            // The width is a minimum padded with zeros: 7 at width 2 gives "07", while 12 at width
            // 1 stays "12".
            text += fmt::format("{:0{}}", number, width);
        }
    }
    return text;
}

}  // namespace Varkel
