/*
 * Formats numbers, parses them, and offers the string and UTF-8 helpers around that. `FormatList`
 * cuts a format into items, and `FormatNumber` turns each argument into text: patterned decimal
 * output goes through a `Decimal` of digits, a `Layout` read from the pattern, and `Write`, which
 * joins the two. Parsing rests on `TryParse`, which gives nothing on bad input, while the `Parse`
 * functions throw `FormatError`. The formatter itself uses these parsers for precisions, widths
 * and exponents. Nothing here keeps state between calls.
 */
#include "platform/base/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/base/errors.h"

namespace Varkel {
namespace {

/// A number's shortest decimal digits, so that rounding works on what a reader sees and not on the binary value.
struct Decimal {
    bool negative = false;
    std::string digits;
    /// How many digits stand before the point; may be negative or more than there are.
    int point = 0;

    static Decimal Of(std::int64_t value) {
        std::string text = std::to_string(value);
        // The sign is cut from the text because negating the lowest `int64_t` would overflow.
        if (value < 0) text.erase(0, 1);
        return {value < 0, text, static_cast<int>(text.size())};
    }

    template <std::floating_point T>
    static Decimal Of(T value) {
        std::array<char, 32> buffer;
        char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific).ptr;
        char* exponent = std::find(buffer.begin(), end, 'e');
        // Scientific form has one digit before the point, so the exponent plus one is `point`:
        // 123.45 is written "1.2345e+02", which gives the digits "12345" and point 3.
        return {value < 0, Replace({buffer.begin(), exponent}, ".", ""), ParseInt({exponent + 1, end}) + 1};
    }

    // Positions outside the stored digits count as zeros, so callers can read past either end, and
    // `RoundTo` may drop trailing digits freely.
    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    // Rounds halves away from zero, by the first dropped digit alone. 1.295 to 2 decimals keeps
    // "129", sheds the 9 and raises the 2, leaving "13" at point 1, which is 1.3.
    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool up = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0), '0');
        if (!up) return;
        while (digits.ends_with('9')) digits.pop_back();
        // Either all kept digits were nines or none was kept, so the carry opens a new leading
        // place: 0.995 to 2 decimals goes from "99" at point 0 to "1" at point 1.
        if (digits.empty()) {
            digits = "0";
            ++point;
        }
        ++digits.back();
    }
};

struct Layout {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

std::string Write(Decimal number, const Layout& layout) {
    // Moving the point multiplies by 100 without binary error. It has to precede the rounding:
    // 0.256 with no decimals becomes 26, not 0 or 100.
    if (layout.percent) number.point += 2;
    number.RoundTo(layout.maxDecimals);

    std::string whole;
    for (int i = 0; i < number.point; ++i) whole += number.DigitAt(i);
    // Leading zeros all go, so that `minWhole` alone decides how many return: 0.5 gives ".5" under
    // "#.0" and "0.5" under "0.0".
    whole.erase(0, whole.find_first_not_of('0'));
    if (std::ssize(whole) < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    // Works from the right, so a comma put in does not shift the places still to come: "1234567"
    // becomes "1234,567", then "1,234,567". Padding zeros are grouped too.
    for (auto i = std::ssize(whole) - 3; layout.grouped && i > 0; i -= 3) whole.insert(i, ",");

    std::string fraction;
    for (int i = 0; i < layout.maxDecimals; ++i) fraction += number.DigitAt(number.point + i);
    while (std::ssize(fraction) > layout.minDecimals && fraction.ends_with('0')) fraction.pop_back();

    // Tested after rounding, so -0.004 with two decimals reads "0.00" and not "-0.00".
    const bool minus = number.negative && number.digits.find_first_not_of('0') != std::string::npos;
    return fmt::format("{}{}{}{}{}{}", minus ? "-" : "", layout.prefix, whole, fraction.empty() ? "" : ".", fraction,
                       layout.suffix);
}

// Reads a pattern drawn with digits. "#,##0.0#" asks for one whole digit at least, grouping, and
// one to two decimals, so 1234.5 gives "1,234.5". Text on either side is kept as prefix and
// suffix, which are views into `pattern` and must not outlive it.
Layout ReadPicture(std::string_view pattern) {
    const std::size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError(fmt::format("Unknown number pattern \"{}\"", pattern));
    const std::size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::string_view picture = pattern.substr(first, end - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    // Without a point the start is clamped to the end, which leaves an empty fraction and no
    // decimals.
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
            .maxDecimals = static_cast<int>(fraction.size()),
            .grouped = Contains(whole, ","),
            .percent = Contains(pattern, "%"),
            .prefix = pattern.substr(0, first),
            .suffix = pattern.substr(end)};
}

Layout ReadPattern(std::string_view pattern) {
    // The pattern must not be empty; `FormatNumber` handles that case before coming here.
    const std::optional<int> precision = TryParseInt(pattern.substr(1));
    // "F2" has a precision and goes on to the switch. In "0.00" the rest is no number, so it is
    // read as a picture; a missing precision also fails the `>= 0` test.
    if (pattern.size() > 1 && !(precision >= 0 && precision < 100)) return ReadPicture(pattern);
    const int decimals = precision.value_or(2);
    switch (ToUpper(pattern)[0]) {
        case 'D': return {.minWhole = std::max(precision.value_or(1), 1)};
        case 'F': return {.minDecimals = decimals, .maxDecimals = decimals};
        case 'N': return {.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
        case 'P': return {.minDecimals = decimals, .maxDecimals = decimals, .percent = true, .suffix = "%"};
        default: return ReadPicture(pattern);
    }
}

// Works in the value's own type, so the float 0.1 reads "0.1" and not the longer digits of the
// double nearest to it.
template <std::floating_point T>
std::string ShortestText(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    Decimal number = Decimal::Of(value);
    const int exponent = number.point - 1;
    // Enough decimals to lose nothing: a plain number starts at the fourth decimal at the latest,
    // and a double has at most 17 shortest digits.
    const Layout layout{.maxDecimals = 24};
    // 0.0001 is still written plainly, while 0.00001 becomes "1E-05" and 10 to the 15th becomes
    // "1E+15".
    if (exponent > -5 && exponent < 15) return Write(number, layout);
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(number, layout), exponent);
}

/// `item` is what stands between a pair of braces.
std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments) {
    // "0,8:F2" splits into argument 0, width 8 and pattern "F2". Only the first colon separates,
    // so the pattern may contain more of them.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const std::size_t comma = head.find(',');
    const int index = ParseInt(head.substr(0, comma));
    if (index < 0 || index >= std::ssize(arguments)) throw FormatError(fmt::format("No argument for {{{}}}", item));

    const std::string text = FormatNumber(arguments[index], pattern);
    const int width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
    // A negative width aligns to the left. It is widened before the negation because the lowest
    // `int` has no positive counterpart.
    return width < 0 ? fmt::format("{:<{}}", text, -std::int64_t{width}) : fmt::format("{:>{}}", text, width);
}

template <class T>
std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` rejects a leading plus, so one is removed here. "+-5" keeps its plus and fails,
    // where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so "12px" gives nothing, as does a number out of range for
    // `T`.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
T Parse(std::string_view text) {
    if (const std::optional<T> value = TryParse<T>(text)) return *value;
    throw FormatError(fmt::format("\"{}\" is not a valid number", text));
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string result(text);
    for (char& c : result) {
        // Only the 26 ASCII letters move; the bytes of longer UTF-8 characters lie outside that
        // range and stay as they are.
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return result;
}

}  // namespace

std::string ToText(float value) {
    return ShortestText(value);
}

std::string ToText(double value) {
    return ShortestText(value);
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    const auto write = [pattern]<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
            return value;
        } else {
            // Infinity and NaN have no digits for `Decimal::Of` to take, so they ignore the
            // pattern.
            if (pattern.empty() || !std::isfinite(value)) return ToText(value);
            if constexpr (std::integral<T>) {
                // Hexadecimal is for whole numbers only, and the digits after the letter are the
                // least width: "X4" turns 255 into "00FF".
                const int width = TryParseInt(pattern.substr(1)).value_or(0);
                if (pattern[0] == 'X') return fmt::format("{:0{}X}", value, width);
                if (pattern[0] == 'x') return fmt::format("{:0{}x}", value, width);
            }
            return Write(Decimal::Of(value), ReadPattern(pattern));
        }
    };
    return std::visit(write, number.value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::string_view rest = format.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // The extra step skips the second brace of the pair, so "{{" yields a single "{".
            result += format[i++];
        } else if (rest[0] == '{' || rest[0] == '}') {
            const std::size_t close = rest.find('}');
            // A `close` of zero means that `rest` begins with a lone closing brace.
            if (close == 0 || close == std::string_view::npos) {
                throw FormatError(fmt::format("Unmatched brace in \"{}\"", format));
            }
            result += FormatItem(rest.substr(1, close - 1), arguments);
            // Lands on the closing brace, which the loop's own increment then passes.
            i += close;
        } else {
            result += rest[0];
        }
    }
    return result;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return TryParse<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return Parse<int>(text);
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    std::vector<std::string> parts;
    // `start` may equal the size, so "a," yields "a" and an empty part, and an empty text yields
    // one empty part, unless the options drop empty parts.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || options == SplitOptions::None) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (const std::string& part : parts) {
        // Compares addresses, not contents, so a later part equal to the first still gets its
        // separator.
        if (&part != parts.data()) result += separator;
        result += part;
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
    // When only space was given, the search finds nothing and its result plus one wraps to zero,
    // which gives an empty view.
    return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match without end, so the text is returned unchanged. Inserted text is
    // not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

namespace {

/// What a first byte announces. The second byte's range rules out overlong forms and surrogates.
struct Utf8Sequence {
    std::size_t length;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
};

Utf8Sequence Utf8SequenceOf(unsigned char first) {
    if (first < 0x80) return {1};
    // No character starts with these: 0x80 to 0xBF only continue one, 0xC0 and 0xC1 would be
    // overlong, and those above 0xF4 exceed U+10FFFF.
    if (first < 0xC2 || first > 0xF4) return {0};
    if (first < 0xE0) return {2};
    if (first == 0xE0) return {3, 0xA0, 0xBF};
    if (first == 0xED) return {3, 0x80, 0x9F};
    if (first < 0xF0) return {3};
    if (first == 0xF0) return {4, 0x90, 0xBF};
    if (first == 0xF4) return {4, 0x80, 0x8F};
    return {4};
}

}  // namespace

// Needs at least one byte and takes at least one, so callers that loop make progress. A broken
// sequence ends before the first byte that does not fit: in E2 82 41 two bytes are taken as no
// character, and the 41 is left for the next call.
Utf8Step NextUtf8(std::string_view bytes) {
    const Utf8Sequence sequence = Utf8SequenceOf(bytes[0]);
    std::size_t taken = 1;
    for (; taken < sequence.length && taken < bytes.size(); ++taken) {
        const unsigned char next = bytes[taken];
        // Only the second byte has a range of its own; later ones need just the top bits 10, that
        // is 0x80 to 0xBF.
        const bool fits = taken == 1 ? next >= sequence.secondMin && next <= sequence.secondMax : next >> 6 == 2;
        if (!fits) break;
    }
    return {taken, taken == sequence.length};
}

std::string EscapeUnprintable(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const Utf8Step step = NextUtf8(text);
        const unsigned char first = text[0];
        // Newline and tab pass through, so the layout of a message with several lines survives.
        const bool isControl = step.length == 1 && (first < 0x20 || first == 0x7F) && first != '\n' && first != '\t';
        if (step.isCharacter && !isControl) {
            shown += text.substr(0, step.length);
        } else {
            // Each byte is written on its own, so an escape byte shows as "\x1B" and a broken E2
            // 82 as "\xE2\x82".
            for (const unsigned char byte : text.substr(0, step.length)) shown += fmt::format("\\x{:02X}", byte);
        }
        text.remove_prefix(step.length);
    }
    return shown;
}

}  // namespace Varkel
