#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/services/grindle.h"

namespace Varkel::Kolvark {

/// Something that recurs every few levels. Levels go by the numbers that players see.
struct LevelPeriod {
    static constexpr int kOnlyOnce = 0;

    int start = 1;
    /// Levels from one occurrence to the next; the sign is ignored.
    int period = 1;

    bool Includes(int levelNumber) const {
        const int64_t since = int64_t{levelNumber} - start;
        return period == kOnlyOnce ? since == 0 : since >= 0 && since % period == 0;
    }
};

/// A level that the remote configuration gives by its number, as an index from 0.
inline int GetRemoteLevelIndex(std::string_view key, int defaultIndex) {
    return std::max(Grindle::GetRemoteInt(key, defaultIndex + 1), 0) - 1;
}

}  // namespace Varkel::Kolvark
