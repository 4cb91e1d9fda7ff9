/*
 * Converts colours between sRGB floats and hex text, HSV, linear light and bytes. Hex output goes
 * through `Color32`, so it carries the rounding and clamping of `ToByte`, while the HSV and linear
 * conversions stay in floats and do not clamp their input.
 */
#include "platform/math/color.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace Varkel {
namespace {

// The sRGB curve: a straight line near black and a power above it. `Encode` is its inverse.
float Decode(float srgb) {
    return srgb <= 0.04045f ? srgb / 12.92f : std::pow((srgb + 0.055f) / 1.055f, 2.4f);
}

float Encode(float linear) {
    return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

std::uint8_t ToByte(float channel) {
    // Clamping comes first, since a channel of 1.2 would give 306, which does not fit in a byte.
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Both digits must be consumed: "1G" stops after the "1" and is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit counts as if doubled: "8" is 8 / 15, the same as "88", 136 / 255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float phase) {
        // Hue 1/3 at full saturation and value puts red at sector 1, green at 5 and blue at 3,
        // which gives (0, 1, 0).
        const float sector = Repeat(phase + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Color Color::FromLinear(Vector4 linear) {
    return {Encode(linear.x), Encode(linear.y), Encode(linear.z), linear.w};
}

std::string Color::ToHex() const {
    const Color32 c = ToColor32(*this);
    const std::string rgb = fmt::format("#{:02X}{:02X}{:02X}", c.r, c.g, c.b);
    // Opacity is judged after rounding, so an alpha of 0.999 becomes 255 and is left out.
    return c.a == 255 ? rgb : fmt::format("{}{:02X}", rgb, c.a);
}

Vector3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys have no hue, and both divisions below would be by zero for black.
    if (spread == 0) return {0, 0, high};
    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // Red with some blue has a negative sector: (1, 0, 0.5) gives -0.5, which wraps to 5.5.
    return {Repeat(sector, 6) / 6, spread / high, high};
}

Vector4 Color::ToLinear() const {
    return {Decode(r), Decode(g), Decode(b), a};
}

Color32 ToColor32(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Color32 color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

}  // namespace Varkel
