/*
 * Converts between encoded pictures and `Bitmap`, whose rows run from the bottom up while SDL's
 * run from the top down. `Decode` turns the rows over as it copies them and then colours the clear
 * pixels; `SavePng` flips a copy before handing it to SDL.
 */
#include "platform/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/base/errors.h"

namespace Varkel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Gives each clear pixel the colour of a visible one nearby, or filtering would draw a dark fringe round every shape.
void SpreadColors(Bitmap& bitmap) {
    // Marks the pixels whose colour is settled: the visible ones at first, then each one that gets
    // filled.
    std::vector<uint8_t> colored(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, colored.begin(), [](Color32 pixel) { return pixel.a > 0; });
    const auto spreadAlong = [&](int first, int stride, int count) {
        int previous = -1;
        const auto fill = [&](int from, int to, int source) {
            const Color32 color = bitmap.pixels[first + source * stride];
            for (int i = from; i < to; ++i) {
                // Alpha stays 0, so the unfiltered picture looks the same.
                bitmap.pixels[first + i * stride] = {color.r, color.g, color.b, 0};
                colored[first + i * stride] = true;
            }
        };
        for (int i = 0; i < count; ++i) {
            if (!colored[first + i * stride]) continue;
            // A gap is shared between its two ends. With colours at 2 and 7 the middle is 5, so 3
            // and 4 copy pixel 2 while 5 and 6 copy pixel 7. Before the first colour the whole gap
            // copies that one.
            const int middle = previous < 0 ? 0 : (previous + i + 1) / 2;
            if (previous >= 0) fill(previous + 1, middle, previous);
            fill(middle, i, i);
            previous = i;
        }
        if (previous >= 0) fill(previous + 1, count, previous);
    };
    // Rows without a visible pixel are untouched by the first pass. The second fills them from
    // rows that are by then coloured throughout; a wholly clear bitmap stays as it was.
    for (int y = 0; y < bitmap.height; ++y) spreadAlong(y * bitmap.width, 1, bitmap.width);
    for (int x = 0; x < bitmap.width; ++x) spreadAlong(x, bitmap.width, bitmap.height);
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1),
                          SDL_FreeSurface);
    const Surface rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    // A failed decode passes null through the conversion, so this one check covers both steps.
    if (!rgba || rgba->w == 0 || rgba->h == 0) throw FormatError(fmt::format("not a picture ({})", SDL_GetError()));

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // `pitch` may exceed the bytes of a row's pixels, so rows are copied one at a time.
        const auto* row = static_cast<const std::byte*>(rgba->pixels) + (bitmap.height - 1 - y) * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Color32));
    }
    SpreadColors(bitmap);
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    Bitmap topDown = *this;
    topDown.FlipRows();
    // The surface borrows the pixels of `topDown` instead of copying them, so `topDown` has to
    // outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw IoError(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
    }
}

void Bitmap::FlipRows() {
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

}  // namespace Varkel
