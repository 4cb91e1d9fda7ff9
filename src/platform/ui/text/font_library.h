#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/base/object.h"
#include "platform/math/math.h"

namespace Varkel {

class Font;
class Sprite;
class Texture;

/// The fonts in use, and the one texture that holds all their glyphs. Get it from the engine.
class FontLibrary {
public:
    static constexpr std::string_view kDefaultFont = "Quicksand-Bold";

    struct Glyph {
        Rect quad;  ///< Relative to the pen, in ems.
        Rect uv;
    };

    FontLibrary();
    ~FontLibrary();

    static std::filesystem::path FileOf(std::string_view name);

    /// The installed font of that name. A missing one is reported once and the default, if any, stands in.
    const Font* Find(const std::string& name);
    /// Draws the glyph into the atlas the first time it is asked for.
    const Glyph& GetGlyph(const Font& font, char32_t character);
    Texture& Atlas();
    /// The picture for a `<sprite>` tag. A missing one is reported once.
    const Sprite* FindSprite(const std::string& path);

private:
    Glyph Pack(const Font& font, char32_t character);

    std::map<std::string, std::unique_ptr<Font>> _fonts;
    std::map<std::pair<const Font*, char32_t>, Glyph> _glyphs;
    std::map<std::string, Ref<Sprite>> _sprites;
    Ref<Texture> _atlas;
    Vector2Int _cursor;
    int _shelfHeight = 0;
};

}  // namespace Varkel
