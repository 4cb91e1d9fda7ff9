#pragma once

#include <memory>
#include <span>

#include "platform/assets/asset.h"
#include "platform/render/bitmap.h"

namespace Varkel {

namespace Gl {
class Device;
struct TextureCopy;
}  // namespace Gl

/// `RgbaFloat` is only for render textures.
enum class TextureFormat { Alpha8 = 1, Rgba32 = 4, RgbaFloat = 20 };
enum class FilterMode { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

/// A picture to draw with. Row 0 and v = 0 are at the bottom. Changes show after `Apply`.
class Texture : public Asset {
    VARKEL_TYPE(Texture, Asset);

public:
    /// Clear all over.
    explicit Texture(int width = 1, int height = 1, TextureFormat format = TextureFormat::Rgba32);
    explicit Texture(const Bitmap& bitmap);

    FilterMode filter = FilterMode::Bilinear;
    /// A picture from a file is clamped until a material names it.
    TextureWrap wrap = TextureWrap::Repeat;
    /// Set before the texture is first drawn. On for pictures from files.
    bool mipmaps = false;

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vector2Int Size() const { return _size; }
    TextureFormat Format() const { return _format; }

    /// One byte a pixel for `Alpha8`, otherwise four.
    std::span<uint8_t> Bytes() { return _bytes; }
    std::span<const uint8_t> Bytes() const { return _bytes; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    /// One colour for every pixel, row by row.
    void SetPixels(std::span<const Color> colors);
    void SetPixels(std::span<const Color32> colors);
    /// Takes the bitmap's size as well.
    void SetBitmap(const Bitmap& bitmap);
    Bitmap ToBitmap() const;

    /// Sends the pixels, `filter` and `wrap` to the graphics processor before it next draws with them.
    void Apply() { ++_version; }

    /// A picture file is a texture and also the sprite of all of it.
    Asset* Companion() override;

protected:
    /// For a texture whose pixels exist only on the graphics processor.
    Texture(Vector2Int size, TextureFormat format);

    void OnCloned(const Asset& original) override;
    void Dispose() override;

private:
    friend class Gl::Device;

    size_t IndexOf(int x, int y) const;
    void Store(size_t index, Color32 color);

    Vector2Int _size;
    TextureFormat _format;
    std::vector<uint8_t> _bytes;
    unsigned _version = 0;
    Ref<Asset> _sprite;
    mutable std::shared_ptr<Gl::TextureCopy> _copy;
};

/// A texture that a camera or a compute program draws into.
class RenderTexture : public Texture {
    VARKEL_TYPE(RenderTexture, Texture);

public:
    /// A camera always gets a depth buffer, and needs `Rgba32`; a compute program can write to any render texture.
    explicit RenderTexture(int width = 1, int height = 1, TextureFormat format = TextureFormat::Rgba32);

    /// Waits for the graphics processor. Without a window the picture is clear.
    Bitmap ReadPixels() const;
};

}  // namespace Varkel
