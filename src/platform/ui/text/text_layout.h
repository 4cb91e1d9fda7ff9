#pragma once

#include <limits>
#include <vector>

#include "platform/math/math.h"
#include "platform/ui/text/rich_text.h"

namespace Varkel {

class Font;

/// Symbols set in lines. The block spans (0, 0) to `size`, with y up.
struct TextLayout {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    /// Side of an inline picture, in ems.
    static constexpr float kSpriteSize = 1.1f;

    struct Options {
        float fontSize = 48;
        Vector2 room{kUnlimited, kUnlimited};  ///< The box that wrapping and fitting work to.
        bool wrap = false;                     ///< Breaks lines at spaces, and words that are wider than the box.
        bool fit = false;                      ///< Lowers the font size until the block is within the box.
        float alignment = 0.5f;                ///< Where shorter lines sit: 0 left, 1 right.
        float lineSpacing = 1.15f;             ///< Height of a line in ems.

        bool operator==(const Options&) const = default;
    };

    struct Placed {
        TextSymbol symbol;
        Vector2 pen;  ///< On the baseline.
        float fontSize = 0;
    };

    std::vector<Placed> symbols;  ///< Everything that leaves ink.
    Vector2 size;
    float fontSize = 0;  ///< After fitting.
    int lineCount = 0;

    static TextLayout Arrange(const Font& font, const std::vector<TextSymbol>& symbols, const Options& options);
};

}  // namespace Varkel
