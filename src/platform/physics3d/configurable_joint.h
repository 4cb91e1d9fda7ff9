#pragma once

#include <utility>

#include "platform/physics3d/joint.h"

namespace Varkel {

enum class JointMotion { Locked, Limited, Free };

/// A joint whose six axes are each locked, limited or free. With all free, as it starts, it does nothing.
class ConfigurableJoint : public Joint {
    VARKEL_TYPE(ConfigurableJoint, Joint);

public:
    /// For the x, y and z axis.
    using Motions = std::array<JointMotion, 3>;

    Motions LinearMotion() const { return _linearMotion; }
    void SetLinearMotion(Motions motions) { Change(_linearMotion, motions); }
    void SetLinearMotion(JointMotion motion) { SetLinearMotion(All(motion)); }

    Motions AngularMotion() const { return _angularMotion; }
    void SetAngularMotion(Motions motions) { Change(_angularMotion, motions); }
    void SetAngularMotion(JointMotion motion) { SetAngularMotion(All(motion)); }

    void SetAllMotions(JointMotion motion);

    /// How far the anchors may part along each limited axis, either way, in world units.
    float LinearLimit() const { return _linearLimit; }
    void SetLinearLimit(float limit) { Change(_linearLimit, limit); }

    /// Degrees from the rest pose about each limited axis.
    Vector3 MinAngles() const { return _minAngles; }
    Vector3 MaxAngles() const { return _maxAngles; }
    void SetAngleLimits(Vector3 min, Vector3 max);

    /// Springs the body toward a rotation: torque for each radian away from it, and for each radian a second.
    void Drive(Quaternion rotationInConnectedBody, float stiffness, float damping);

private:
    static constexpr Motions All(JointMotion motion) { return {motion, motion, motion}; }

    void Configure(Bullet::SixAxisConstraint& constraint) const override;
    bool Holds() const override;

    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Wake();
    }

    Motions _linearMotion = All(JointMotion::Free);
    Motions _angularMotion = All(JointMotion::Free);
    float _linearLimit = 0;
    Vector3 _minAngles = kZero, _maxAngles = kZero;

    Quaternion _goal = kIdentity;
    float _stiffness = 0, _damping = 0;
};

}  // namespace Varkel
