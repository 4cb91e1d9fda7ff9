/*
 * Checks the conversions between values and text: numbers by pattern, composite formats, parsing,
 * splitting, escaping of bytes that cannot be shown, and dates. Most tests walk a table of inputs
 * with the exact text expected. The log test shows escaping at work on a whole message, and the
 * date tests go from ticks to text and back.
 */
#include "platform/base/text.h"

#include <gmock/gmock.h>

#include "platform/base/date_time.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"

namespace Varkel {
namespace {

TEST(Text, WritesTheShortestFloat) {
    // Writes just the digits needed to tell the float from its neighbours. Minus zero loses its
    // sign, and very large or small values take an exponent of at least two digits.
    const std::pair<float, const char*> cases[] = {{150, "150"}, {0.1f, "0.1"},           {-0.00125f, "-0.00125"},
                                                   {-0.f, "0"},  {1e20f, "1E+20"},        {1.5e-7f, "1.5E-07"},
                                                   {NAN, "NaN"}, {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
}

TEST(Text, FormatsNumbersByPattern) {
    // Halves round away from zero, so 0.25 gives 0.3 and not 0.2. Rounding may add a digit, as
    // 9.96 becomes 10.0, and a negative number that rounds to zero drops its minus sign.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {5, "D2", "05"},        {-5, "00", "-05"},
        {0.25f, "0.0", "0.3"},  {9.96f, "0.0", "10.0"},
        {0.5f, "0.", "1"},      {-0.04f, "0.0", "0.0"},
        {0.004f, "0.0", "0.0"}, {1.5, "0.##", "1.5"},
        {0.256f, "0%", "26%"},  {1234567, "N0", "1,234,567"},
        {2.f, "F2", "2.00"},    {255, "X4", "00FF"}};
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << pattern;
}

TEST(Text, FillsInCompositeFormats) {
    // Of three braces in a row, the first two stand for one written brace and the third opens the
    // placeholder. A positive width pads on the left, a negative one on the right.
    EXPECT_EQ(Format("{{{1}}} {0:D2}|{0,3}|{2,-5}|", 7, "a", true), "{a} 07|  7|True |");
    // The first case is well formed but asks for a second argument where there is one.
    for (const char* bad : {"{1}", "{0", "}", "{x}"}) EXPECT_THROW(Format(bad, 1), FormatError) << bad;
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(TryParseInt(" +12\n"), 12);
    EXPECT_EQ(TryParseFloat("-1.5E+02"), -150);
    // The last number is one more than an int can hold; it must be refused, not wrapped round.
    for (const char* bad : {"", "1.0", "12x", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(bad)) << bad;
    EXPECT_THAT(Split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("a,,", ',', SplitOptions::RemoveEmptyEntries), testing::ElementsAre("a"));
}

TEST(Text, EscapesBytesThatAreNoCharacterAndControlsButLineBreaksAndTabs) {
    // Valid UTF-8 passes unchanged. The text with a zero inside needs its length given, as a view
    // made from the pointer alone would end at the zero.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain \xC3\xA9 \xF0\x9F\x96\x90\n\t", "plain \xC3\xA9 \xF0\x9F\x96\x90\n\t"},
        {"\x1B[2J\r\x7F", "\\x1B[2J\\x0D\\x7F"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"\xFF\xC3", "\\xFF\\xC3"},                             // a stray byte; a character cut short by the end
        {"\xE2\x82(", "\\xE2\\x82("},                           // a character broken off
        {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"},  // an overlong form; a surrogate
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(EscapeUnprintable(text), shown) << shown;
}

TEST(Log, ShowsDamagedBytesEscaped) {
    std::vector<std::string> lines;
    const Log::Listener listener([&](Log::Level, const std::string& line) { lines.push_back(line); });
    // The bytes come in through an argument, so escaping must cover the filled-in line and not
    // just the format.
    Log::Error("Cannot read {}", "\x1B]0;owned\x07\xFF");
    EXPECT_THAT(lines, testing::ElementsAre("Cannot read \\x1B]0;owned\\x07\\xFF"));
}

TEST(DateTime, CountsTicksFromYearOne) {
    // A tick is 100 ns: 719,162 days of 86,400 s, times 10,000,000.
    EXPECT_EQ(DateTime::From(1970, 1, 1).ticks, 621'355'968'000'000'000);
    // 23:00 plus 1.5 hours passes midnight into 29 February 2024, a Thursday; days of the week
    // count from Sunday as 0.
    const DateTime leapDay = DateTime::From(2024, 2, 28, 23).AddHours(1.5);
    EXPECT_EQ(leapDay.ToString("yy-M-d hh:mm tt"), "24-2-29 12:30 AM");
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    EXPECT_EQ(DateTime::TryParse(leapDay.ToString()), leapDay);
    // The difference is -26 hours, and Hours() gives what remains after whole days, with the sign
    // kept: -2.
    EXPECT_EQ((leapDay - leapDay.AddHours(26)).Hours(), -2);
    EXPECT_THROW(DateTime::From(2023, 2, 29), ArgumentOutOfRangeError);
}

TEST(DateTime, ParsesOnlyTheExactPattern) {
    const auto parse = [](const char* text) { return DateTime::TryParseExact(text, "MM/dd/yyyy hh:mm tt"); };
    EXPECT_EQ(parse("03/01/2024 07:30 PM"), DateTime::From(2024, 3, 1, 19, 30));
    EXPECT_EQ(parse("03/01/2024 12:05 AM"), DateTime::From(2024, 3, 1, 0, 5));
    // Wrong in turn are a missing time, the order, single digits, a day that does not exist, hour
    // 13 on a twelve-hour clock, and a trailing space.
    for (const char* bad : {"03/01/2024", "2024/03/01 07:30 PM", "3/1/2024 07:30 PM", "02/30/2024 07:30 PM",
                            "03/01/2024 13:30 PM", "03/01/2024 07:30 PM "}) {
        EXPECT_FALSE(parse(bad)) << bad;
    }
}

}  // namespace
}  // namespace Varkel
