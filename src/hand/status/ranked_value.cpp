/*
 * Turns a rank into a number that grows linearly between two end ranks.
 */
#include "hand/status/ranked_value.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(RankedValue, minValue, valuePerRank, minRank, maxRank, rankStep);

float RankedValue::GetValue(int rank) const {
    int ranks = Clamp(rank, minRank, maxRank) - minRank;
    // Rounds down to whole steps: with a step of 5, 7 ranks above the minimum count as 5.
    if (rankStep > 1) ranks -= ranks % rankStep;
    return minValue + valuePerRank * static_cast<float>(ranks);
}

}  // namespace Varkel::Kolvark
