#pragma once

#include "platform/physics3d/joint.h"

namespace Varkel {

/// Lets a body turn about the joint's axis and nothing else.
class HingeJoint : public Joint {
    VARKEL_TYPE(HingeJoint, Joint);

public:
    bool useLimits = false;
    /// Degrees from the rest pose, within (-180, 180).
    float minAngle = 0, maxAngle = 0;

private:
    void Configure(Bullet::SixAxisConstraint& constraint) const override;
};

}  // namespace Varkel
