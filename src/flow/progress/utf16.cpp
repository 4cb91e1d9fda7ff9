/*
 * Converts text one code point at a time between UTF-8 and UTF-16 bytes, low byte first. `ToUtf16`
 * has its input made valid beforehand and so decodes without checks, while `FromUtf16` checks for
 * lone surrogates and a cut-off last unit as it goes.
 */
#include "flow/progress/utf16.h"

#include <bit>

#include "level/serialization/utf8.h"

namespace Varkel {
namespace {

constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogateBits = 0x3FF;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

void AppendUnit(std::vector<uint8_t>& bytes, char32_t unit) {
    bytes.push_back(static_cast<uint8_t>(unit));
    bytes.push_back(static_cast<uint8_t>(unit >> 8));
}

void AppendUtf8(std::string& text, char32_t letter) {
    int following = letter < 0x80 ? 0 : letter < 0x800 ? 1 : letter < kFirstPaired ? 2 : 3;
    // The shift leaves the length bits in the low byte, which the cast keeps: 2 following bytes
    // give 0x3FE0, hence 0xE0. U+20AC thus becomes E2 82 AC.
    const int lengthMark = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(lengthMark | letter >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (letter >> 6 * following & 0x3F));
}

}  // namespace

std::vector<uint8_t> ToUtf16(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < valid.size();) {
        const auto lead = static_cast<uint8_t>(valid[i++]);
        // Leading one bits give the sequence length. ASCII has none, so its 7 bits are kept and
        // the loop does not run; 0xE2 gives 3, and the mask 0x0F keeps 2.
        const int length = std::countl_one(lead);
        char32_t letter = lead & 0x7F >> length;
        for (int read = 1; read < length; ++read) letter = letter << 6 | (valid[i++] & 0x3F);

        if (letter >= kFirstPaired) {
            // U+1F600 becomes D83D DE00. The low half needs no subtraction, as 0x10000 has no bits
            // among the lowest ten.
            AppendUnit(bytes, kHighSurrogate | (letter - kFirstPaired) >> 10);
            letter = kLowSurrogate | (letter & kSurrogateBits);
        }
        AppendUnit(bytes, letter);
    }
    return bytes;
}

std::string FromUtf16(std::span<const uint8_t> bytes) {
    const auto unitAt = [&](size_t i) -> char32_t {
        // An odd last byte reads as U+FFFD. So does a position past the end, which lets the loop
        // look ahead for a low surrogate without a check.
        return i + 1 < bytes.size() ? bytes[i] | bytes[i + 1] << 8 : kReplacement;
    };
    const auto is = [](char32_t unit, char32_t surrogate) { return (unit & ~kSurrogateBits) == surrogate; };

    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        char32_t letter = unitAt(i);
        if (is(letter, kHighSurrogate) && is(unitAt(i + 2), kLowSurrogate)) {
            i += 2;
            letter = kFirstPaired + ((letter & kSurrogateBits) << 10 | (unitAt(i) & kSurrogateBits));
        } else if (is(letter, kHighSurrogate) || is(letter, kLowSurrogate)) {
            letter = kReplacement;
        }
        AppendUtf8(text, letter);
    }
    return text;
}

}  // namespace Varkel
