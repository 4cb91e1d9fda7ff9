#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <array>

namespace Varkel::Bullet {

/// The one constraint behind every joint: a range for each of six axes, and a spring toward a goal rotation.
///
/// Angles are the components of the rotation vector between the two frames. Unlike Euler angles these have no gimbal
/// lock, which a shoulder would run into all the time.
class SixAxisConstraint final : public btTypedConstraint {
public:
    /// Where a coordinate may lie. Equal ends lock it; the default leaves it free.
    struct Range {
        btScalar low = -SIMD_INFINITY;
        btScalar high = SIMD_INFINITY;

        bool IsLocked() const { return low >= high; }
    };

    SixAxisConstraint(btRigidBody& base, btRigidBody& body) : btTypedConstraint(MAX_CONSTRAINT_TYPE, base, body) {}

    btTransform baseFrame = btTransform::getIdentity();  ///< Relative to the base's centre of mass.
    btTransform bodyFrame = btTransform::getIdentity();  ///< Relative to the body's centre of mass.
    std::array<Range, 3> linear;                         ///< Units along the base frame's axes.
    std::array<Range, 3> angular;                        ///< Radians about them.

    btQuaternion goal = btQuaternion::getIdentity();  ///< Of the body frame within the base frame.
    btScalar stiffness = 0;                           ///< Torque for each radian away from `goal`.
    btScalar damping = 0;                             ///< Torque for each radian a second.

    /// Whether all three linear axes are locked.
    bool IsPinned() const;
    /// From the base's anchor to the body's, in world space.
    btVector3 Offset() const;

    /// What the linear axes put on the body in the last sub-step, in world space.
    btVector3 Force() const;
    /// What the angular ranges put on the body in the last sub-step, in world space.
    btVector3 Torque() const;

    /// The impulse that a row of the present sub-step ended with in the previous one.
    btScalar& RememberedImpulse(int row) { return _impulses[_rows[row].slot]; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    static constexpr int kLinearSlot = 0, kAngularSlot = 3, kSpringSlot = 6, kSlots = 9;

    /// One coordinate that the solver steers. It grows as the body moves along `linear` or turns about `angular`.
    struct Row {
        int slot;
        btVector3 linear, angular, baseAngular;
        btScalar error;  ///< How far the coordinate has to grow.
        int side;        ///< 1 at a lower stop, -1 at an upper stop, 0 where it acts both ways.
    };

    void AddLinearRows(const btTransform& base, const btTransform& body);
    void AddAngularRows(const btMatrix3x3& baseAxes, const btQuaternion& turn);
    void AddSpringRows(const btMatrix3x3& baseAxes, const btQuaternion& turn);
    void AddRangeRow(Row row, btScalar value, Range range, btScalar reach);

    std::array<Row, kSlots> _rows;
    int _rowCount = 0;
    std::array<btScalar, kSlots> _impulses{};
    btScalar _stepsPerSecond = 0;
};

}  // namespace Varkel::Bullet
