#pragma once

#include "platform/assets/asset.h"

namespace Varkel {

class PhysicsMaterial2D : public Asset {
    VARKEL_TYPE(PhysicsMaterial2D, Asset);

    static constexpr float kDefaultFriction = 0.4f;

    float friction = kDefaultFriction;
    /// The share of the impact speed that comes back.
    float bounciness = 0;
};

}  // namespace Varkel
