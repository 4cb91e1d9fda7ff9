#pragma once

#include <array>
#include <cstdint>
#include <iterator>

#include "platform/math/quaternion.h"

namespace Varkel {

/// A small, fast generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
public:
    using State = std::array<std::uint32_t, 4>;

    explicit RandomGenerator(int seed = 0) { Seed(seed); }

    void Seed(int seed);
    const State& GetState() const { return _state; }
    void SetState(const State& state) { _state = state; }

    std::uint32_t NextBits();
    /// In [0, 1], both ends included.
    float Value();
    /// Includes `max`.
    float Range(float min, float max);
    /// Excludes `max`; gives `min` when they are equal.
    int Range(int min, int max);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    /// Uniform over all rotations.
    Quaternion Rotation();

    /// Any one of `items`, which must not be empty.
    template <class Items>
    decltype(auto) Pick(Items& items) {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }

private:
    State _state;
};

}  // namespace Varkel
