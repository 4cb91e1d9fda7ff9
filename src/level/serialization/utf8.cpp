#include "level/serialization/utf8.h"

namespace Varkel {
namespace {

/// What a first byte announces. The second byte's range rules out overlong forms and surrogates.
struct Sequence {
    std::size_t length;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
};

Sequence SequenceOf(unsigned char first) {
    if (first < 0x80) return {1};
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

std::string ToValidUtf8(std::string_view bytes) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Sequence sequence = SequenceOf(bytes[0]);
        std::size_t taken = 1;
        for (; taken < sequence.length && taken < bytes.size(); ++taken) {
            const unsigned char next = bytes[taken];
            const bool fits = taken == 1 ? next >= sequence.secondMin && next <= sequence.secondMax : next >> 6 == 2;
            if (!fits) break;
        }
        text += taken == sequence.length ? bytes.substr(0, taken) : kReplacement;
        bytes.remove_prefix(taken);
    }
    return text;
}

}  // namespace Varkel
