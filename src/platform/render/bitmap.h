#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace Varkel {

/// Pixels as plain values, row by row from the bottom left.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    /// Reads a PNG, or draws an SVG at the size it declares. Throws `FormatError`.
    static Bitmap Decode(std::string_view bytes);
    /// Throws `IoError`.
    void SavePng(const std::filesystem::path& path) const;

    Color32& At(int x, int y) { return pixels.at(y * width + x); }
    Color32 At(int x, int y) const { return pixels.at(y * width + x); }

    void FlipRows();

    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace Varkel
