#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Varkel::Bullet {

/// Bullet's solver with two additions for joints, all of which must be `SixAxisConstraint`s: each starts from the
/// impulse it ended the last sub-step with, and a row's `cfm` is a true compliance, which makes springs of it.
class Solver final : public btSequentialImpulseConstraintSolver {
private:
    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;

    /// Calls `visit(row, rememberedImpulse)` for every joint row.
    template <class Visitor>
    void ForEachJointRow(Visitor visit);
};

}  // namespace Varkel::Bullet
