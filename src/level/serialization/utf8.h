#pragma once

#include <string>
#include <string_view>

namespace Varkel {

/// `bytes` with every ill-formed sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

}  // namespace Varkel
