/*
 * Walks the bytes by NextUtf8 steps, copying characters and putting three bytes for each bad step,
 * so the result can outgrow the space reserved.
 */
#include "level/serialization/utf8.h"

#include "platform/base/text.h"

namespace Varkel {

std::string ToValidUtf8(std::string_view bytes) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const Utf8Step step = NextUtf8(bytes);
        text += step.isCharacter ? bytes.substr(0, step.length) : kReplacement;
        bytes.remove_prefix(step.length);
    }
    return text;
}

}  // namespace Varkel
