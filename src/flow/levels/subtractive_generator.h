#pragma once

#include <array>
#include <cstdint>

namespace Varkel {

/// Knuth's subtractive generator with a table of 55 and lags 24 and 55. Its output decides the order of the endless
/// levels, which players' saves refer to, so it must never change.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int32_t seed);

    /// The next value, from 0 up to but not including 2^31 - 1.
    int32_t Next();

private:
    static constexpr int kSize = 55;

    /// Indexed from 1, as in the book.
    std::array<int32_t, kSize + 1> _table{};
    int _next = 0;
    int _partner = 31;
};

}  // namespace Varkel
