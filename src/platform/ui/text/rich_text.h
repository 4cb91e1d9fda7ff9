#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"

namespace Varkel {

/// One character or inline picture, with the style that the tags around it give it.
struct TextSymbol {
    char32_t character = 0;
    std::string sprite;          ///< Asset path of an inline picture; empty for a character.
    float scale = 1;             ///< Share of the label's font size.
    std::optional<Color> color;  ///< Takes the place of the label's colour.
    bool bold = false;
};

/// Splits UTF-8 into characters; a malformed byte becomes U+FFFD.
std::vector<TextSymbol> ParsePlainText(std::string_view text);

/// Also reads `<color=#RRGGBB>`, `<size=60%>` and `<b>` with their closing tags, `<br>` and `<sprite=coin>`.
/// Anything else in angle brackets stays as text.
std::vector<TextSymbol> ParseRichText(std::string_view text);

}  // namespace Varkel
