/*
 * Parses a picture size from the command line into a vector that the caller owns and must keep
 * alive until parsing is done.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "platform/math/vector.h"

namespace Varkel {

/// Adds "--size WxH", which writes to `size`.
inline void AddSizeOption(CLI::App& app, Vector2Int& size) {
    constexpr int kLongestSide = 8192;
    const auto parse = [&size](const std::string& text) {
        std::istringstream stream(text);
        char cross = 0;
        // Only the whole text will do: "540x960" ends right after the second number, while
        // "540x960px" leaves letters over and is refused.
        const bool isWhole = stream >> size.x >> cross >> size.y && cross == 'x' && stream.eof();
        if (!isWhole || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) {
            throw CLI::ValidationError("--size", "expected a width and a height, such as 540x960");
        }
    };
    app.add_option_function<std::string>("--size", parse, "Width and height in pixels (540x960)")->type_name("WxH");
}

}  // namespace Varkel
