/*
 * Reads a font with FreeType and turns characters into distance fields. Rasterize renders a glyph
 * enlarged, Trace copies it into a Silhouette with a margin around it, and each texel then stores
 * how far it lies from the outline. MeasureRows must run between the last Fill and the first
 * SignedDistance. Advances and the cap height come from unscaled metrics, in shares of an em.
 */
#include "platform/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "platform/base/errors.h"

namespace Varkel {
namespace {

/// Glyphs are drawn this many times larger than their field, which places the outline to a fraction of a texel.
constexpr int kOversampling = 4;
constexpr int kPixelsPerEm = GlyphField::kTexelsPerEm * kOversampling;
constexpr int kMargin = GlyphField::kSpread * kOversampling;

/// A two-colour picture that measures how far each pixel is from the other colour.
class Silhouette {
public:
    Silhouette(int width, int height) : _width(width), _height(height), _inside(size_t(width) * height) {}

    void Fill(int x, int y) { _inside[Index(x, y)] = true; }

    /// Finds, for every pixel, the nearest pixel of the other colour in its own row.
    void MeasureRows() {
        // Starts at the margin, which is also the cap: a row of a single colour keeps this value
        // throughout.
        _alongRow.assign(_inside.size(), kMargin);
        for (int y = 0; y < _height; ++y) {
            // One sweep carries distances rightwards, the next leftwards. A row of two empty and
            // three filled pixels ends as 2 1 1 2 3, if the margin is at least 3.
            for (int x = 1; x < _width; ++x) Spread(Index(x - 1, y), Index(x, y));
            for (int x = _width - 2; x >= 0; --x) Spread(Index(x + 1, y), Index(x, y));
        }
    }

    /// Pixels to the outline, positive inside, up to the margin.
    float SignedDistance(int x, int y) const {
        const uint8_t inside = _inside[Index(x, y)];
        int best = kMargin * kMargin;
        // Searches rows ever further away and stops once the rise alone is no shorter than the
        // best distance found.
        for (int rise = 0; rise * rise < best; ++rise) {
            for (const int row : {y - rise, y + rise}) {
                if (row < 0 || row >= _height) continue;
                // A pixel of the other colour straight above or below needs no sideways run;
                // otherwise that row's own nearest one is used.
                const int run = _inside[Index(x, row)] == inside ? _alongRow[Index(x, row)] : 0;
                best = std::min(best, run * run + rise * rise);
            }
        }
        // The outline runs midway between two pixel centres, so neighbours of different colours
        // are half a pixel from it.
        const float distance = std::sqrt(float(best)) - 0.5f;
        return inside ? distance : -distance;
    }

private:
    size_t Index(int x, int y) const { return size_t(y) * _width + x; }
    void Spread(size_t from, size_t to) {
        _alongRow[to] = std::min(_alongRow[to], _inside[from] == _inside[to] ? _alongRow[from] + 1 : 1);
    }

    int _width;
    int _height;
    std::vector<uint8_t> _inside;
    std::vector<int> _alongRow;
};

int TexelsToCover(unsigned pixels) {
    // Rounds up so that the far margin is not cut: 41 pixels in all need 11 texels, which span 44.
    return (int(pixels) + 2 * kMargin + kOversampling - 1) / kOversampling;
}

Silhouette Trace(const FT_Bitmap& bitmap, int width, int height) {
    Silhouette silhouette(width, height);
    const int rows = int(bitmap.rows);
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < int(bitmap.width); ++x) {
            // Coverage of about half or more counts as inside. Bitmap rows are read from the top
            // and y counts from the bottom, so the rows are flipped.
            if (bitmap.buffer[row * bitmap.pitch + x] >= 128) silhouette.Fill(kMargin + x, kMargin + rows - 1 - row);
        }
    }
    silhouette.MeasureRows();
    return silhouette;
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Closing the library releases its face too. This also runs when the Font constructor throws,
    // as the member is complete by then.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    // FreeType returns zero for success, so the chain stops at the first failure; each step needs
    // the one before.
    if (FT_Init_FreeType(&_face->library) || FT_New_Face(_face->library, file.c_str(), 0, &_face->face) ||
        FT_Set_Pixel_Sizes(_face->face, 0, kPixelsPerEm)) {
        throw IoError("Cannot read the font " + file.string());
    }
    if (!FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE)) {
        _capHeight = float(_face->face->glyph->metrics.height) / _face->face->units_per_EM;
    }
}

// Defined here, where Face is complete, as unique_ptr needs that to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character) const {
    const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
    // Loads a character only once; one that fails to load stays cached with an advance of 0.
    if (isNew && !FT_Load_Char(_face->face, character, FT_LOAD_NO_SCALE)) {
        entry->second = float(_face->face->glyph->advance.x) / _face->face->units_per_EM;
    }
    return entry->second;
}

GlyphField Font::Rasterize(char32_t character) const {
    if (FT_Load_Char(_face->face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) return {};
    const FT_GlyphSlotRec& glyph = *_face->face->glyph;
    // Characters without ink, such as a space, give an empty field.
    if (glyph.bitmap.width == 0 || glyph.bitmap.rows == 0) return {};

    GlyphField field{.width = TexelsToCover(glyph.bitmap.width), .height = TexelsToCover(glyph.bitmap.rows)};
    // The field's lower left corner relative to the glyph's origin, margin included, in ems.
    field.origin =
        Vector2(glyph.bitmap_left - kMargin, glyph.bitmap_top - int(glyph.bitmap.rows) - kMargin) / float(kPixelsPerEm);

    const Silhouette silhouette = Trace(glyph.bitmap, field.width * kOversampling, field.height * kOversampling);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // A texel's centre is the corner between two pixels.
            const int px = x * kOversampling + kOversampling / 2;
            const int py = y * kOversampling + kOversampling / 2;
            // Averages the two pixels diagonally across that corner, which puts the sample on the
            // texel's centre.
            const float distance = (silhouette.SignedDistance(px, py) + silhouette.SignedDistance(px - 1, py - 1)) / 2;
            // The outline maps to 128: half the margin inside gives 192 and half outside gives 64.
            // The clamp keeps the deepest inside from overflowing a byte.
            field.texels.push_back(uint8_t(std::clamp(128.0f + 128.0f * distance / kMargin, 0.0f, 255.0f)));
        }
    }
    return field;
}

}  // namespace Varkel
