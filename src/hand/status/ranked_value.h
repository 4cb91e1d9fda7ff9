#pragma once

#include "platform/reflect/reflected.h"

namespace Varkel::Kolvark {

/// A number that grows with a rank, such as the highest level reached.
struct RankedValue {
    VARKEL_RECORD(RankedValue);

    float minValue = 0;
    float valuePerRank = 0;
    int minRank = 0;
    int maxRank = 0;
    /// Above 1, the value changes only once in this many ranks.
    int rankStep = 0;

    float GetValue(int rank) const;
};

}  // namespace Varkel::Kolvark
