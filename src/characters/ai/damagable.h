#pragma once

#include "platform/math/vector.h"

namespace Varkel {
class Transform;
}

namespace Varkel::Kolvark {

/// An attack target that a blow can hurt.
class IDamagable {
public:
    /// Whether the damage was taken.
    virtual bool Damage(Transform& damager, float damage, Vector3 position, int type) = 0;

protected:
    ~IDamagable() = default;
};

}  // namespace Varkel::Kolvark
