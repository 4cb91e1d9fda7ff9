#pragma once

#include <string>

#include "platform/math/math.h"
#include "platform/ui/layout/alignment.h"
#include "platform/ui/text/text_layout.h"

namespace Varkel {

class CanvasPainter;

/// A text and its style: what a label on a canvas and a text in the world have in common.
class TextBlock {
public:
    std::string text;
    float fontSize = 56;
    std::string font = "Quicksand-Bold";
    Alignment align = Alignment::Center;
    bool rich = true;  ///< Reads the tags of `ParseRichText`.
    bool wrap = true;
    bool fit = true;  ///< Shrinks the text when it would overflow its box.
    float lineSpacing = 1.15f;
    float weight = 0.018f;  ///< Ems added around every stroke.
    float outline = 0;      ///< In ems, up to about 0.14.
    Color outlineColor{0.137f, 0.188f, 0.290f, 1};
    float shadow = 0.35f;  ///< Opacity of the soft shadow. Dark text without an outline casts none.

    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

protected:
    /// Lists the fields above in the description of a derived type.
    template <class Builder>
    static void DescribeText(Builder& type) {
        using Self = TextBlock;
        type.Field("text", &Self::text);
        type.Field("fontSize", &Self::fontSize);
        type.Field("font", &Self::font);
        type.Field("align", &Self::align);
        type.Field("rich", &Self::rich);
        type.Field("wrap", &Self::wrap);
        type.Field("fit", &Self::fit);
        type.Field("lineSpacing", &Self::lineSpacing);
        type.Field("weight", &Self::weight);
        type.Field("outline", &Self::outline);
        type.Field("outlineColor", &Self::outlineColor);
        type.Field("shadow", &Self::shadow);
    }

    /// The size of the text at its full font size, wrapped to `width`.
    Vector2 Measure(float width = TextLayout::kUnlimited) const;
    /// Where the text lies when it is set in `box`. A side of length zero puts no limit on it.
    Rect BoundsIn(const Rect& box) const;
    void PaintIn(CanvasPainter& painter, const Rect& box, Color color) const;

private:
    /// A layout and what it was made from.
    struct Cache {
        std::string text;
        const Font* font = nullptr;
        bool rich = false;
        TextLayout::Options options;
        TextLayout layout;
    };

    const TextLayout& Arrange(Cache& cache, Vector2 room, bool mayShrink) const;

    mutable Cache _shown;
    mutable Cache _unwrapped;
    mutable Cache _wrapped;
};

}  // namespace Varkel
