#pragma once

#include "platform/assets/asset.h"

namespace Varkel {

/// How a surface rubs and bounces. Of two surfaces, the geometric mean of the frictions and the higher bounce count.
class PhysicsMaterial : public Asset {
    VARKEL_TYPE(PhysicsMaterial, Asset);

public:
    float friction = 0.6f;
    /// The share of the impact speed that comes back.
    float bounciness = 0;
};

}  // namespace Varkel
