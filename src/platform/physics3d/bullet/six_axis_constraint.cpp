#include "platform/physics3d/bullet/six_axis_constraint.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "platform/physics3d/bullet/convert.h"

namespace Varkel::Bullet {
namespace {

/// The share of an error that one sub-step removes.
constexpr btScalar kErrorReduction = 0.35f;
/// Corrections go no faster than this speed plus this rate times the error, or a snagged limb would be a catapult.
constexpr btScalar kCorrectionSpeed = 3;
constexpr btScalar kCorrectionRate = 6;

/// A stop joins the solver this far ahead, so that it is met rather than overshot.
constexpr btScalar kLinearReach = 1;
constexpr btScalar kAngularReach = 0.25f;

const btVector3 kNothing(0, 0, 0);

btVector3 AnglesOf(const btQuaternion& rotation) {
    return ToBullet(RotationVector(FromBullet(rotation)));
}

void Store(btScalar* destination, const btVector3& value) {
    std::copy_n(value.m_floats, 3, destination);
}

}  // namespace

bool SixAxisConstraint::IsPinned() const {
    return std::ranges::all_of(linear, &Range::IsLocked);
}

btVector3 SixAxisConstraint::Offset() const {
    return m_rbB.getWorldTransform()(bodyFrame.getOrigin()) - m_rbA.getWorldTransform()(baseFrame.getOrigin());
}

btVector3 SixAxisConstraint::Force() const {
    btVector3 impulse = kNothing;
    for (int i = 0; i < _rowCount; ++i) impulse += _rows[i].linear * _impulses[_rows[i].slot];
    return impulse * _stepsPerSecond;
}

btVector3 SixAxisConstraint::Torque() const {
    btVector3 impulse = kNothing;
    for (int i = 0; i < _rowCount; ++i) {
        const Row& row = _rows[i];
        if (row.slot >= kAngularSlot && row.slot < kSpringSlot) impulse += row.angular * _impulses[row.slot];
    }
    return impulse * _stepsPerSecond;
}

void SixAxisConstraint::getInfo1(btConstraintInfo1* info) {
    const btTransform base = m_rbA.getWorldTransform() * baseFrame;
    const btTransform body = m_rbB.getWorldTransform() * bodyFrame;
    btQuaternion turn;
    base.getBasis().transposeTimes(body.getBasis()).getRotation(turn);

    // Later rows win, and an open joint shows more than a missed angle does.
    _rowCount = 0;
    AddSpringRows(base.getBasis(), turn);
    AddAngularRows(base.getBasis(), turn);
    AddLinearRows(base, body);

    std::array<btScalar, kSlots> kept{};
    for (int i = 0; i < _rowCount; ++i) kept[_rows[i].slot] = _impulses[_rows[i].slot];
    _impulses = kept;
    info->m_numConstraintRows = _rowCount;
    info->nub = 0;
}

void SixAxisConstraint::AddLinearRows(const btTransform& base, const btTransform& body) {
    // Where the anchors may slide apart, the base is pushed at the body's anchor; otherwise each at its own.
    const bool pinned = IsPinned();
    const btVector3 baseLever = (pinned ? base : body).getOrigin() - m_rbA.getCenterOfMassPosition();
    const btVector3 bodyLever = body.getOrigin() - m_rbB.getCenterOfMassPosition();
    const btVector3 offset = body.getOrigin() - base.getOrigin();
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = base.getBasis().getColumn(i);
        AddRangeRow({kLinearSlot + i, axis, bodyLever.cross(axis), baseLever.cross(axis)}, offset.dot(axis), linear[i],
                    kLinearReach);
    }
}

void SixAxisConstraint::AddAngularRows(const btMatrix3x3& baseAxes, const btQuaternion& turn) {
    const btVector3 angles = AnglesOf(turn);
    const btScalar angle = angles.length();
    const btScalar curvature = angle < 0.1f ? 1.f / 12 : (1 - angle / 2 / btTan(angle / 2)) / (angle * angle);
    for (int i = 0; i < 3; ++i) {
        // The spin that changes this component: a row of the inverse Jacobian of the exponential map.
        btVector3 unit = kNothing;
        unit[i] = 1;
        const btVector3 across = angles.cross(unit);
        const btVector3 axis = baseAxes * (unit + across / 2 + angles.cross(across) * curvature);
        AddRangeRow({kAngularSlot + i, kNothing, axis, axis}, angles[i], angular[i], kAngularReach);
    }
}

void SixAxisConstraint::AddSpringRows(const btMatrix3x3& baseAxes, const btQuaternion& turn) {
    if (stiffness <= 0 && damping <= 0) return;
    const btVector3 error = AnglesOf(goal * turn.inverse());
    for (int i = 0; i < 3; ++i) {
        const btVector3 axis = baseAxes.getColumn(i);
        _rows[_rowCount++] = {kSpringSlot + i, kNothing, axis, axis, error[i], 0};
    }
}

void SixAxisConstraint::AddRangeRow(Row row, btScalar value, Range range, btScalar reach) {
    const bool nearerLow = value - range.low < range.high - value;
    row.error = (nearerLow ? range.low : range.high) - value;
    row.side = range.IsLocked() ? 0 : nearerLow ? 1 : -1;
    if (row.error * btScalar(row.side) > -reach) _rows[_rowCount++] = row;
}

void SixAxisConstraint::getInfo2(btConstraintInfo2* info) {
    _stepsPerSecond = info->fps;
    for (int i = 0; i < _rowCount; ++i) {
        const Row& row = _rows[i];
        const int at = i * info->rowskip;
        Store(info->m_J1linearAxis + at, -row.linear);
        Store(info->m_J1angularAxis + at, -row.baseAngular);
        Store(info->m_J2linearAxis + at, row.linear);
        Store(info->m_J2angularAxis + at, row.angular);

        if (row.slot >= kSpringSlot) {
            // An implicit spring, stable however stiff it is.
            const btScalar resistance = stiffness / info->fps + damping;
            info->m_constraintError[at] = row.error * stiffness / resistance;
            info->cfm[at] = info->fps / resistance;
            continue;
        }
        const bool shortOfStop = row.error * btScalar(row.side) < 0;
        const btScalar speed = row.error * info->fps;
        const btScalar limit = kCorrectionSpeed + kCorrectionRate * btFabs(row.error);
        info->m_constraintError[at] = shortOfStop ? speed : std::clamp(speed * kErrorReduction, -limit, limit);
        info->cfm[at] = 0;
        info->m_lowerLimit[at] = row.side > 0 ? 0 : -SIMD_INFINITY;
        info->m_upperLimit[at] = row.side < 0 ? 0 : SIMD_INFINITY;
    }
}

}  // namespace Varkel::Bullet
