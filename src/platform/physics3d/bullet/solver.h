#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Varkel::Bullet {

/// Bullet's solver with two additions for joints, all of which must be `SixAxisConstraint`s: each starts from the
/// impulse it ended the last sub-step with, and a row's `cfm` is a true compliance, which makes springs of it. And
/// bodies that overlap are pushed apart slowly enough for the joints to bring their neighbours along. A body whose
/// simulation is switched off for the sub-step stands firm, as whatever it touches is solved without it.
class Solver final : public btSequentialImpulseConstraintSolver {
private:
    void convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& info) override;
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;

    /// Calls `visit(row, rememberedImpulse)` for every joint row.
    template <class Visitor>
    void ForEachJointRow(Visitor visit);
};

}  // namespace Varkel::Bullet
