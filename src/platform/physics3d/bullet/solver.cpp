/*
 * Changes how Bullet prepares and finishes a group of bodies, while the iterations in between stay
 * Bullet's own. Shared kinematic bodies go to the front of the body pool, contacts get a capped
 * separating push, and joint rows are softened by their compliance and started from remembered
 * impulses. At the end the joints' impulses go back into their constraints for the next sub-step.
 * The span given to `Share` must match the one given to `MarkShared` in order, as a body's mark is
 * its index in the pool.
 */
#include "platform/physics3d/bullet/solver.h"

#include <algorithm>

#include "platform/physics3d/bullet/six_axis_constraint.h"

namespace Varkel::Bullet {
namespace {

/// Below 1, so that the impulses of joints that cannot all be satisfied stay bounded.
constexpr btScalar kJointWarmStart = 0.8f;
/// Units a second. Overlapping bodies are pushed apart in a pass of their own, which joints take no part in; so no
/// faster than a joint closes a gap, or a hand that lets go of a limb inside it would tear the figure open.
constexpr btScalar kMaxSeparationSpeed = 2;

}  // namespace

// Bullet keeps a joint row's constraint in `m_originalContactPoint` and a joint's rows side by
// side, so a change of pointer restarts the count: three rows of one joint and two of the next
// give 0, 1, 2, 0, 1. The index refers to the rows that the joint's last `getInfo1` listed.
template <class Visitor>
void Solver::ForEachJointRow(Visitor visit) {
    SixAxisConstraint* joint = nullptr;
    int rowOfJoint = 0;
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i, ++rowOfJoint) {
        btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
        if (row.m_originalContactPoint != joint) {
            joint = static_cast<SixAxisConstraint*>(row.m_originalContactPoint);
            rowOfJoint = 0;
        }
        visit(row, joint->RememberedImpulse(rowOfJoint));
    }
}

void Solver::MarkShared(std::span<btCollisionObject* const> kinematic, bool shared) {
    for (size_t i = 0; i < kinematic.size(); ++i) kinematic[i]->setCompanionId(shared ? int(i) : -1);
}

void Solver::convertBodies(btCollisionObject** bodies, int count, const btContactSolverInfo& info) {
    // As Bullet's, but for the shared bodies ahead of the rest.
    for (int i = 0; i < count; ++i) bodies[i]->setCompanionId(-1);
    const int shared = int(_shared.size());
    m_tmpSolverBodyPool.reserve(shared + count + 1);
    m_tmpSolverBodyPool.resize(0);
    for (btCollisionObject* body : _shared) initSolverBody(&m_tmpSolverBodyPool.expand(), body, info.m_timeStep);
    for (int i = 0; i < count; ++i) {
        btSolverBody& solverBody = m_tmpSolverBodyPool[getOrInitSolverBody(*bodies[i], info.m_timeStep)];
        btRigidBody* body = btRigidBody::upcast(bodies[i]);
        if (!body || !body->getInvMass()) continue;
        if (body->getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT) {
            const btVector3 force = body->computeGyroscopicForceExplicit(info.m_maxGyroscopicForce);
            solverBody.m_externalTorqueImpulse -= force * body->getInvInertiaTensorWorld() * info.m_timeStep;
        }
        if (body->getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD) {
            solverBody.m_externalTorqueImpulse += body->computeGyroscopicImpulseImplicit_World(info.m_timeStep);
        }
        if (body->getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) {
            solverBody.m_externalTorqueImpulse += body->computeGyroscopicImpulseImplicit_Body(info.m_timeStep);
        }
    }
    // With zero factors an impulse changes no velocity of the body. This has to follow the loop
    // above, which adds gyroscopic torque that is cleared here.
    for (int i = shared; i < m_tmpSolverBodyPool.size(); ++i) {
        btSolverBody& body = m_tmpSolverBodyPool[i];
        if (!body.m_originalBody || body.m_originalBody->getActivationState() != DISABLE_SIMULATION) continue;
        body.m_linearFactor = body.m_angularFactor = btVector3(0, 0, 0);
        body.m_externalForceImpulse = body.m_externalTorqueImpulse = btVector3(0, 0, 0);
    }
}

void Solver::convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
    // Each push is kept as the impulse that gives it its speed.
    for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
        btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
        row.m_rhsPenetration = std::min(row.m_rhsPenetration, kMaxSeparationSpeed * row.m_jacDiagABInv);
    }
}

void Solver::convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) {
    btSequentialImpulseConstraintSolver::convertJoints(joints, count, info);
    ForEachJointRow([this](btSolverConstraint& row, btScalar remembered) {
        // Turns 1/A into 1/(A + cfm), where A is the row's inverse effective mass. With
        // `m_jacDiagABInv` 0.5 and `m_cfm` 2, softening is 0.5, the new inverse 0.25 and the
        // stored `m_cfm` 0.5, as Bullet multiplies that one by the accumulated impulse directly.
        const btScalar softening = 1 / (1 + row.m_cfm * row.m_jacDiagABInv);
        row.m_jacDiagABInv *= softening;
        row.m_rhs *= softening;
        row.m_cfm *= row.m_jacDiagABInv;

        // The limits may have changed sides since the last sub-step: -5 remembered from an upper
        // stop becomes -4, then 0 at a lower stop.
        const btScalar impulse = std::clamp(remembered * kJointWarmStart, row.m_lowerLimit, row.m_upperLimit);
        btSolverBody& a = m_tmpSolverBodyPool[row.m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[row.m_solverBodyIdB];
        a.internalApplyImpulse(row.m_contactNormal1 * a.internalGetInvMass(), row.m_angularComponentA, impulse);
        b.internalApplyImpulse(row.m_contactNormal2 * b.internalGetInvMass(), row.m_angularComponentB, impulse);
        row.m_appliedImpulse = impulse;
    });
}

btScalar Solver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count, const btContactSolverInfo& info) {
    // Read before the base call, which empties the row pools.
    ForEachJointRow([](btSolverConstraint& row, btScalar& remembered) { remembered = row.m_appliedImpulse; });
    const int shared = std::min(int(_shared.size()), m_tmpSolverBodyPool.size());
    // Bullet writes back only entries that have an original body, so clearing it keeps solvers on
    // other threads from writing to the same body.
    for (int i = 0; i < shared; ++i) m_tmpSolverBodyPool[i].m_originalBody = nullptr;
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

}  // namespace Varkel::Bullet
