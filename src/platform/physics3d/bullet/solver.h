#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>

namespace Varkel::Bullet {

/// Bullet's solver with two additions for joints, all of which must be `SixAxisConstraint`s: each starts from the
/// impulse it ended the last sub-step with, and a row's `cfm` is a true compliance, which makes springs of it. And
/// bodies that overlap are pushed apart slowly enough for the joints to bring their neighbours along. A body whose
/// simulation is switched off for the sub-step stands firm, as whatever it touches is solved without it.
class Solver final : public btSequentialImpulseConstraintSolver {
public:
    /// Kinematic bodies that groups solved side by side on different solvers touch. Bullet notes a body's place among
    /// the bodies being solved on the body itself, so each solver keeps these at the start of its list, in this order,
    /// where the places that `MarkShared` notes point. Nothing moves a kinematic body, so it is not written back.
    void Share(std::span<btCollisionObject* const> kinematic) { _shared = kinematic; }
    /// Notes the places of `kinematic`, or forgets them, while no solver is at work.
    static void MarkShared(std::span<btCollisionObject* const> kinematic, bool shared);

private:
    void convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& info) override;
    void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
    void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override;

    /// Calls `visit(row, rememberedImpulse)` for every joint row.
    template <class Visitor>
    void ForEachJointRow(Visitor visit);

    std::span<btCollisionObject* const> _shared;
};

}  // namespace Varkel::Bullet
