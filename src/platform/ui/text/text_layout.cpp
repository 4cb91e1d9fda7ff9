#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <span>

#include "platform/ui/text/font.h"

namespace Varkel {
namespace {

/// Extra ems after each character: room for the weight and the outline that are added when it is drawn.
constexpr float kTracking = 0.028f;
/// A block may exceed its box by this share, so that a box sized to the block neither wraps nor shrinks it.
constexpr float kTolerance = 1.0005f;
constexpr int kFitSteps = 10;

using Line = std::span<const TextSymbol>;

class Typesetter {
public:
    Typesetter(const Font& font, Line symbols, const TextLayout::Options& options, float fontSize)
        : _font(font), _options(options), _fontSize(fontSize) {
        while (!symbols.empty()) AddLine(TakeLine(symbols));
    }

    bool Fits() const {
        return !_brokeWord && _size.x <= _options.room.x * kTolerance && _size.y <= _options.room.y * kTolerance;
    }

    TextLayout Place() const {
        TextLayout layout{.size = _size, .fontSize = _fontSize, .lineCount = int(_lines.size())};
        float top = _size.y;
        for (const Line line : _lines) {
            // Capitals are centred in the line, which is what looks centred on a button.
            const float em = Em(line);
            Vector2 pen((_size.x - Width(line)) * _options.alignment,
                        top - em * (_options.lineSpacing + _font.CapHeight()) / 2);
            for (const TextSymbol& symbol : line) {
                if (symbol.character != ' ') layout.symbols.push_back({symbol, pen, symbol.scale * _fontSize});
                pen.x += Advance(symbol);
            }
            top -= em * _options.lineSpacing;
        }
        return layout;
    }

private:
    float Advance(const TextSymbol& symbol) const {
        const float ems = symbol.sprite.empty() ? _font.Advance(symbol.character) : TextLayout::kSpriteSize;
        return (ems + kTracking) * symbol.scale * _fontSize;
    }

    float Width(Line line) const {
        float width = 0;
        for (const TextSymbol& symbol : line) width += Advance(symbol);
        return width;
    }

    float Em(Line line) const {
        return line.empty() ? _fontSize : _fontSize * std::ranges::max(line, {}, &TextSymbol::scale).scale;
    }

    void AddLine(Line line) {
        _lines.push_back(line);
        _size = {std::max(_size.x, Width(line)), _size.y + Em(line) * _options.lineSpacing};
    }

    /// Removes the next line, and the break that ends it, from the front of `rest`.
    Line TakeLine(Line& rest) {
        const auto cut = [&rest](size_t length, size_t skipped) {
            const Line line = rest.first(length);
            rest = rest.subspan(length + skipped);
            return line;
        };
        float width = 0;
        size_t lastSpace = 0;
        for (size_t i = 0; i < rest.size(); ++i) {
            if (rest[i].character == '\n') return cut(i, 1);
            if (rest[i].character == ' ') lastSpace = i;
            width += Advance(rest[i]);
            if (!_options.wrap || i == 0 || width <= _options.room.x * kTolerance) continue;
            if (lastSpace > 0) return cut(lastSpace, 1);
            _brokeWord = true;
            return cut(i, 0);
        }
        return cut(rest.size(), 0);
    }

    const Font& _font;
    const TextLayout::Options& _options;
    float _fontSize;
    std::vector<Line> _lines;
    Vector2 _size;
    bool _brokeWord = false;
};

}  // namespace

TextLayout TextLayout::Arrange(const Font& font, const std::vector<TextSymbol>& symbols, const Options& options) {
    const auto setAt = [&](float fontSize) { return Typesetter(font, symbols, options, fontSize); };
    const Typesetter asAsked = setAt(options.fontSize);
    if (!options.fit || asAsked.Fits()) return asAsked.Place();

    float fitting = 0;
    float tooLarge = options.fontSize;
    for (int step = 0; step < kFitSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (setAt(middle).Fits() ? fitting : tooLarge) = middle;
    }
    return setAt(fitting).Place();
}

}  // namespace Varkel
