#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {
class BaseWeapon;
}

namespace Varkel {

using Kolvark::BaseWeapon;

/// A list of the weapon templates that enemies may hold.
class WeaponPrefabs : public Behaviour {
    VARKEL_TYPE(WeaponPrefabs, Behaviour);

public:
    std::vector<Ref<BaseWeapon>> weapons{Ref<BaseWeapon>()};

    /// Throws for an index outside the list.
    BaseWeapon* Item(int index) const;
};

}  // namespace Varkel
