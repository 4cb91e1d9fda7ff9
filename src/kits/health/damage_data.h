#pragma once

#include "platform/math/vector.h"

namespace Varkel {

/// One hit.
struct DamageData {
    DamageData() = default;
    DamageData(float damage, Vector3 damagePosition)
        : damage(damage), poiseMultiplayer(1), knockbackMultiplayer(1), damagePosition(damagePosition) {}

    float damage = 0;
    /// The poise lost for each point of damage.
    float poiseMultiplayer = 0;
    float knockbackMultiplayer = 0;
    /// The world point that the hit came from.
    Vector3 damagePosition = kZero;
};

}  // namespace Varkel
