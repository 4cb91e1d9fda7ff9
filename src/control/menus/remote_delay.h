#pragma once

#include <algorithm>

#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

/// The seconds before a screen's only way out appears. A negative wait would never end, and a long one as good as.
inline float GetRemoteDelay(std::string_view key, float defaultSeconds) {
    constexpr float kLongest = 60;
    return std::clamp(Grindle::GetRemoteFloat(key, defaultSeconds), 0.f, kLongest);
}

}  // namespace Varkel::Kolvark
