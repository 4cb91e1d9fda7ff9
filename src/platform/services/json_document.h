#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/json.h"

namespace Varkel {

/// The JSON object in `text`. Anything else logs an error naming `source` and gives nothing.
std::optional<Json> TryParseDocument(std::string_view text, std::string source);

/// The JSON object in a file that need not exist: an empty one when it is missing. One that cannot be read or holds
/// something else logs an error and gives nothing.
std::optional<Json> TryReadOptionalDocument(const std::filesystem::path& path);

/// As `TryReadOptionalDocument`, with an empty object for one that cannot be read.
Json ReadOptionalDocument(const std::filesystem::path& path);

}  // namespace Varkel
