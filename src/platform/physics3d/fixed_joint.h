#pragma once

#include "platform/physics3d/joint.h"

namespace Varkel {

/// Welds two bodies together.
class FixedJoint : public Joint {
    VARKEL_TYPE(FixedJoint, Joint);

private:
    void Configure(Bullet::SixAxisConstraint& constraint) const override;
};

}  // namespace Varkel
