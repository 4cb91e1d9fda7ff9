/*
 * Turns UTF-8 text into symbols that each carry their own style. `TagReader` walks the text once,
 * and at each `<` it tries the part up to the next `>` as a tag. A known tag changes the current
 * style or adds a symbol, and whatever is not a tag goes through `TakeCharacter`. Open colours and
 * sizes are kept on stacks, so a closing tag brings back the style around it.
 */
#include "platform/ui/text/rich_text.h"

#include <bit>
#include <charconv>

namespace Varkel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Needs a text that is not empty, and removes at least one byte, so the loops that call it end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length of the sequence: none for ASCII, while a single one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For the bytes C3 A9 the length is 2, the mask is 1F and the lead gives 3; then 3 << 6 | 29
    // makes E9, which is é.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in the text, to be read as the start of the next character.
        if (text.empty() || std::countl_one(uint8_t(text.front())) != 1) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

std::optional<uint32_t> ParseWhole(std::string_view digits, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // Digits must fill the whole text, so `60x` is refused.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

class TagReader {
public:
    std::vector<TextSymbol> Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : text.npos;
            if (close != text.npos && Apply(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
            } else {
                // After a refused tag only the `<` is taken here, and the rest of it follows as
                // ordinary characters.
                Add().character = TakeCharacter(text);
            }
        }
        return std::move(_symbols);
    }

private:
    TextSymbol& Add() {
        TextSymbol& symbol = _symbols.emplace_back(TextSymbol{.bold = _bold});
        if (!_colors.empty()) symbol.color = _colors.back();
        if (!_scales.empty()) symbol.scale = _scales.back();
        return symbol;
    }

    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        if (equals != tag.npos) return Open(tag.substr(0, equals), tag.substr(equals + 1));

        if (tag == "br") {
            Add().character = '\n';
        } else if (tag == "b" || tag == "/b") {
            // Bold is a flag and not a stack, so one `</b>` ends any number of `<b>`.
            _bold = tag == "b";
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else if (tag == "/size" && !_scales.empty()) {
            _scales.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "sprite" && !value.empty()) {
            Add().sprite = std::string(value.find('/') == value.npos ? "icons/" : "") + std::string(value);
            return true;
        }
        if (name == "size" && value.ends_with('%')) {
            const auto percent = ParseWhole(value.substr(0, value.size() - 1), 10);
            // The innermost size replaces the outer one and is not multiplied by it: 50% inside
            // 60% gives 0.5.
            if (percent) _scales.push_back(float(*percent) / 100);
            return percent.has_value();
        }
        if (name == "color" && value.starts_with('#') && value.size() == 7) {
            const auto rgb = ParseWhole(value.substr(1), 16);
            // Reads `rgb`, so it may be called only once that is known to hold a value. For
            // `#FF8000` the shifts 16, 8 and 0 give 1, about 0.5 and 0.
            const auto channel = [&](int shift) { return float(*rgb >> shift & 0xFF) / 255; };
            if (rgb) _colors.push_back({channel(16), channel(8), channel(0), 1});
            return rgb.has_value();
        }
        return false;
    }

    std::vector<TextSymbol> _symbols;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    bool _bold = false;
};

}  // namespace

std::vector<TextSymbol> ParsePlainText(std::string_view text) {
    std::vector<TextSymbol> symbols;
    while (!text.empty()) symbols.push_back({.character = TakeCharacter(text)});
    return symbols;
}

std::vector<TextSymbol> ParseRichText(std::string_view text) {
    return TagReader().Read(text);
}

}  // namespace Varkel
