#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Varkel {

/// Between UTF-8 text and little-endian UTF-16 bytes. Whatever is ill-formed becomes U+FFFD.
std::vector<uint8_t> ToUtf16(std::string_view text);
std::string FromUtf16(std::span<const uint8_t> bytes);

}  // namespace Varkel
