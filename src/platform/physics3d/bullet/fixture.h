#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Varkel {
class Collider;
}

namespace Varkel::Bullet {

/// What the simulation knows of a collider; its collision object leads to it (see `Simulation::SetFixture`).
struct Fixture {
    Collider* collider = nullptr;
    std::uint64_t id = 0;  ///< Counts up in order of creation.
    std::uint32_t layerBit = 1;
    std::uint32_t collidesWith = ~0u;  ///< Layer bits.
    float friction = 0.6f;
    float bounciness = 0;
    std::vector<std::uint64_t> ignored;  ///< Ids; both of a pair list the other.

    bool Meets(const Fixture& other) const {
        return (collidesWith & other.layerBit) && std::ranges::find(ignored, other.id) == ignored.end();
    }
};

}  // namespace Varkel::Bullet
