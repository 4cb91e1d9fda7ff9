/*
 * Keeps a picture's pixels in main memory, row by row, and registers the importers that make
 * textures from picture files. Reads and writes of pixels find their place with `IndexOf`, which
 * refuses textures that hold no bytes, and writes end in `Store`, which packs the colour for the
 * format. None of the setters raises `_version`; that is left to `Apply`.
 */
#include "platform/render/texture.h"

#include <cstring>

#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"
#include "platform/render/gl/device.h"
#include "platform/render/graphics.h"
#include "platform/render/sprite.h"

namespace Varkel {
namespace {

Asset& ImportPicture(const std::string& bytes) {
    Texture& texture = New<Texture>(Bitmap::Decode(bytes));
    texture.mipmaps = true;
    texture.wrap = TextureWrap::Clamp;
    return texture;
}

const AssetImporter kPng(".png", ImportPicture);
const AssetImporter kSvg(".svg", ImportPicture);

}  // namespace

VARKEL_DESCRIBE(Texture) {
    VARKEL_STORE(filter, wrap, mipmaps);
    type.info.isDispensable = true;
}

VARKEL_DESCRIBE(RenderTexture) {}

Texture::Texture(Vector2Int size, TextureFormat format) : _size(size), _format(format) {
    // Runs before the public constructor sizes `_bytes`, so a negative side never reaches the
    // multiplication there.
    if (size.x < 1 || size.y < 1) throw ArgumentError("A texture needs at least one pixel.");
}

Texture::Texture(int width, int height, TextureFormat format) : Texture(Vector2Int(width, height), format) {
    // `RenderTexture` gets past this check by calling the protected constructor directly.
    if (format == TextureFormat::RgbaFloat) throw ArgumentError("Only a render texture can hold floats.");
    // A 4 by 2 texture takes 8 bytes as `Alpha8` and 32 otherwise. The new bytes are zero, which
    // makes the texture clear.
    _bytes.resize(static_cast<size_t>(width) * height * (format == TextureFormat::Alpha8 ? 1 : sizeof(Color32)));
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) {
    SetPixels(bitmap.pixels);
}

size_t Texture::IndexOf(int x, int y) const {
    if (_bytes.empty()) throw InvalidOperationError("This texture's pixels are on the graphics processor.");
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) throw ArgumentOutOfRangeError("There is no such pixel.");
    // Counts pixels, not bytes, so callers scale it by the format: in a texture 4 wide, (1, 2) is
    // 2 * 4 + 1 = 9.
    return static_cast<size_t>(y) * _size.x + x;
}

void Texture::Store(size_t index, Color32 color) {
    if (_format == TextureFormat::Alpha8) {
        // Red, green and blue are dropped here, and `GetPixel` gives them back as white.
        _bytes[index] = color.a;
    } else {
        std::memcpy(&_bytes[index * sizeof color], &color, sizeof color);
    }
}

Color Texture::GetPixel(int x, int y) const {
    const size_t index = IndexOf(x, y);
    if (_format == TextureFormat::Alpha8) return ToColor({255, 255, 255, _bytes[index]});
    const uint8_t* channels = &_bytes[index * sizeof(Color32)];
    return ToColor({channels[0], channels[1], channels[2], channels[3]});
}

void Texture::SetPixel(int x, int y, Color color) {
    Store(IndexOf(x, y), ToColor32(color));
}

void Texture::SetPixels(std::span<const Color> colors) {
    std::vector<Color32> packed(colors.size());
    std::ranges::transform(colors, packed.begin(), ToColor32);
    SetPixels(packed);
}

void Texture::SetPixels(std::span<const Color32> colors) {
    // The last pixel's index plus one is the number of pixels: 4 by 2 gives 7 + 1 = 8. Going
    // through `IndexOf` also makes a texture without bytes throw here.
    if (colors.size() != IndexOf(_size.x - 1, _size.y - 1) + 1) throw ArgumentError("Give one colour for every pixel.");
    for (size_t i = 0; i < colors.size(); ++i) Store(i, colors[i]);
}

void Texture::SetBitmap(const Bitmap& bitmap) {
    if (_format != TextureFormat::Rgba32) _copy.reset();
    // Size, format and bytes must agree before `SetPixels`, which checks the count against `_size`
    // and lets `Store` write by `_format`.
    _size = {bitmap.width, bitmap.height};
    _format = TextureFormat::Rgba32;
    _bytes.resize(bitmap.pixels.size() * sizeof(Color32));
    SetPixels(bitmap.pixels);
}

Bitmap Texture::ToBitmap() const {
    Bitmap bitmap(_size.x, _size.y);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) bitmap.At(x, y) = ToColor32(GetPixel(x, y));
    }
    return bitmap;
}

Asset* Texture::Companion() {
    // Made at the first call and kept, so later calls return the same sprite.
    if (!_sprite) {
        _sprite = NewOwned<Sprite>(*this, *this);
        _sprite->SetName(Name());
    }
    return _sprite.Get();
}

void Texture::OnCloned(const Asset& original) {
    // `_copy` and `_sprite` are not taken over, so the original's graphics copy and companion stay
    // its own.
    const auto& texture = static_cast<const Texture&>(original);
    _size = texture._size;
    _format = texture._format;
    _bytes = texture._bytes;
}

void Texture::Dispose() {
    // `_bytes` stays, so the pixels can still be read afterwards.
    _copy.reset();
}

// `_bytes` stays empty, so `GetPixel` and `SetPixel` throw on a new render texture; `ReadPixels`
// fetches the picture instead.
RenderTexture::RenderTexture(int width, int height, TextureFormat format) : Texture(Vector2Int(width, height), format) {
    wrap = TextureWrap::Clamp;
}

Bitmap RenderTexture::ReadPixels() const {
    Gl::Device* device = Engine::Get<Graphics>().GetDevice();
    return device ? device->Read(*this) : Bitmap(Width(), Height(), ToColor32(kClear));
}

}  // namespace Varkel
