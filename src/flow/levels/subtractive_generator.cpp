/*
 * Produces a fixed sequence for a given seed. The constructor spreads values derived from the seed
 * over the table and mixes them in several rounds. Next then subtracts one entry from another and
 * stores the result back, so each draw alters later ones.
 */
#include "flow/levels/subtractive_generator.h"

#include <cstdlib>
#include <limits>

namespace Varkel {
namespace {

constexpr int64_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int64_t kSeedConstant = 161803398;
constexpr int kWarmUpRounds = 4;

int32_t Subtract(int64_t a, int64_t b) {
    // The second remainder lifts negative differences into range: 3 - 5 gives 2147483645.
    return static_cast<int32_t>(((a - b) % kModulus + kModulus) % kModulus);
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    // The absolute value is taken in 64 bits because the lowest 32-bit integer has no positive
    // counterpart there.
    int32_t previous = Subtract(kSeedConstant, std::abs(int64_t{seed}));
    int32_t value = 1;
    _table[kSize] = previous;
    for (int i = 1; i < kSize; ++i) {
        // 21 and 55 share no factor, so the slots 1 to 54 are each filled once.
        const int slot = 21 * i % kSize;  // Scatters successive values over the table.
        _table[slot] = value;
        value = Subtract(previous, value);
        previous = _table[slot];
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kSize; ++i) _table[i] = Subtract(_table[i], _table[1 + (i + 30) % kSize]);
    }
}

int32_t SubtractiveGenerator::Next() {
    // Both cursors run from 1 to 55 and then back to 1. The first draw pairs slots 1 and 32.
    _next = _next % kSize + 1;
    _partner = _partner % kSize + 1;
    return _table[_next] = Subtract(_table[_next], _table[_partner]);
}

}  // namespace Varkel
