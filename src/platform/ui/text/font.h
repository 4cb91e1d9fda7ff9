#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/math.h"

namespace Varkel {

/// The outline of a glyph as a distance field: 128 on the outline, more inside. Rows run from the bottom up.
struct GlyphField {
    static constexpr int kTexelsPerEm = 56;
    /// Texels from the outline at which the field saturates; also the margin around the glyph.
    static constexpr int kSpread = 14;

    int width = 0;
    int height = 0;
    Vector2 origin;  ///< Bottom left corner relative to the pen, in ems.
    std::vector<uint8_t> texels;
};

/// A typeface. Lengths are in ems, so they are multiplied by the font size.
class Font {
public:
    /// Throws `IoError` when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// How far the pen moves past a character.
    float Advance(char32_t character) const;
    /// Height of a flat capital letter.
    float CapHeight() const { return _capHeight; }
    /// Draws a character's distance field; empty for a blank.
    GlyphField Rasterize(char32_t character) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0.7f;
    mutable std::unordered_map<char32_t, float> _advances;
};

}  // namespace Varkel
