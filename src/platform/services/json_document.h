#pragma once

#include <filesystem>
#include <optional>

#include "platform/base/json.h"

namespace Varkel {

/// The JSON object in `text`. Anything else logs an error naming `source` and gives nothing.
std::optional<Json> TryParseDocument(std::string_view text, std::string source);

/// The JSON object in a file that need not exist. A missing file gives an empty object; so does one that cannot be
/// read or holds something else, after logging an error.
Json ReadOptionalDocument(const std::filesystem::path& path);

}  // namespace Varkel
