#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Varkel {

/// The shortest text that reads back as the same number: "150", "0.1", "1E+20", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);
/// "True" or "False".
std::string ToText(bool value);
template <std::integral T>
std::string ToText(T value) {
    return std::to_string(value);
}

/// One argument of `Format`.
struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(bool flag) : value(ToText(flag)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}

    std::variant<std::int64_t, float, double, std::string> value;
};

/// Writes a number by a pattern: "D2" (at least two digits), "F1" (one decimal), "N0" (with thousands separators),
/// "P0" (per cent), "X8" (hexadecimal) or a picture such as "00", "0.0", "#,0.##" or "0%". Halves round away from zero.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern);

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills in "{index}", "{index:pattern}" and "{index,width:pattern}"; "{{" and "}}" are braces. Throws `FormatError`.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

/// These take the whole text, allowing only white space around it and a sign before it.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
/// These throw `FormatError` where the above give nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

enum class SplitOptions { None, RemoveEmptyEntries };
/// An empty text gives one empty entry, unless those are removed.
std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options = SplitOptions::None);
std::string Join(std::span<const std::string> parts, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

/// These change or ignore the case of ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// How the bytes at the start of `bytes`, which is not empty, read as UTF-8: either one whole character, or the
/// bytes that began one and were cut short or broken (at least one: a stray byte is such a start by itself).
struct Utf8Step {
    std::size_t length;
    bool isCharacter;
};
Utf8Step NextUtf8(std::string_view bytes);

/// The text with every byte that belongs to no character of UTF-8, and every control character but the line feed and
/// the tab, written as \xNN: damaged bytes shown for what they are, without garbling where they are shown.
std::string EscapeUnprintable(std::string_view text);

}  // namespace Varkel
