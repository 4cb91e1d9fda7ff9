/*
 * Loads fonts and sprites by name on first use and packs glyph distance fields into one shared
 * atlas texture. Each lookup adds its map entry before the load, so a failure leaves an empty
 * entry that stops the next call from repeating it. A new glyph goes from `GetGlyph` to `Pack`,
 * which fills the atlas in shelves from left to right and moves the cursor on.
 */
#include "platform/ui/text/font_library.h"

#include <algorithm>

#include "platform/assets/assets.h"
#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/text/font.h"

namespace Varkel {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/quicksand";
constexpr Vector2Int kAtlasSize{2048, 1024};

}  // namespace

FontLibrary::FontLibrary() = default;
FontLibrary::~FontLibrary() = default;

std::filesystem::path FontLibrary::FileOf(std::string_view name) {
    return fmt::format("{}/{}.ttf", kFontFolder, name);
}

const Font* FontLibrary::Find(const std::string& name) {
    const auto [entry, isNew] = _fonts.try_emplace(name);
    if (isNew) {
        try {
            entry->second = std::make_unique<Font>(FileOf(name));
        } catch (const IoError& error) {
            Log::Error("{}", error.what());
        }
    }
    // The default font returns its own result even when null, which ends the recursion.
    return entry->second || name == kDefaultFont ? entry->second.get() : Find(std::string(kDefaultFont));
}

const FontLibrary::Glyph& FontLibrary::GetGlyph(const Font& font, char32_t character) {
    // A glyph that found no room is stored empty too, so it is not packed again. References into
    // the map stay valid as it grows.
    const auto [entry, isNew] = _glyphs.try_emplace({&font, character});
    if (isNew) entry->second = Pack(font, character);
    return entry->second;
}

Texture& FontLibrary::Atlas() {
    if (!_atlas) _atlas = New<Texture>(kAtlasSize.x, kAtlasSize.y, TextureFormat::Alpha8);
    return *_atlas;
}

const Sprite* FontLibrary::FindSprite(const std::string& path) {
    const auto [entry, isNew] = _sprites.try_emplace(path);
    if (isNew || (!entry->second && !entry->second.IsEmpty())) {
        try {
            entry->second = Assets::Load<Sprite>(path);
        } catch (const Error& error) {
            Log::Error("{}", error.what());
        }
    }
    return entry->second.Get();
}

FontLibrary::Glyph FontLibrary::Pack(const Font& font, char32_t character) {
    const GlyphField field = font.Rasterize(character);
    // A full shelf ends here: with the cursor at (2000, 0), a shelf height of 70 and a field 60
    // wide, 2060 exceeds 2048 and the cursor moves to (0, 70).
    if (_cursor.x + field.width > kAtlasSize.x) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    if (_cursor.y + field.height > kAtlasSize.y) {
        Log::Warning("No room in the glyph atlas for U+{:04X}", uint32_t(character));
        return {};
    }

    Texture& atlas = Atlas();
    for (int row = 0; row < field.height; ++row) {
        std::copy_n(field.texels.begin() + row * field.width, field.width,
                    atlas.Bytes().begin() + (_cursor.y + row) * kAtlasSize.x + _cursor.x);
    }
    atlas.Apply();

    const Vector2 corner = _cursor;
    const Vector2 size(field.width, field.height);
    _cursor.x += field.width;
    _shelfHeight = std::max(_shelfHeight, field.height);
    // The quad is in ems, so a field 28 texels wide gives 0.5, while the texture rectangle is a
    // share of the atlas.
    return {Rect::FromMinMax(field.origin, field.origin + size / float(GlyphField::kTexelsPerEm)),
            Rect::FromMinMax(corner / Vector2(kAtlasSize), (corner + size) / Vector2(kAtlasSize))};
}

}  // namespace Varkel
