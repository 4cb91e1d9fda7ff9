#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <span>
#include <vector>

#include "platform/physics3d/bullet/island_sort.h"

namespace Varkel::Bullet {

class Solver;
class Workers;

/// The awake islands of a sub-step, gathered into batches and then solved side by side.
///
/// Bullet solves islands in batches, one after another; an island's result does not depend on the others in its
/// batch, so batches of any size give the same result, and all batches can be solved at once. Only a kinematic body
/// can be in two islands, and the solvers keep those that batches share as `Solver::Share` tells.
class IslandBatches final : public btSimulationIslandManager::IslandCallback {
public:
    /// Starts gathering; `joints` are the world's, which are sorted by island as Bullet sorts them.
    void Begin(std::span<btTypedConstraint* const> joints);
    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                       int island) override;
    /// Solves what was gathered, on `solvers[worker]` for each worker of `workers`.
    void Solve(Workers& workers, std::span<Solver* const> solvers, const btContactSolverInfo& info,
               btDispatcher& dispatcher);

private:
    /// Where a batch ends in each of the lists.
    struct End {
        int bodies, manifolds, joints;
    };

    void CloseBatch();
    /// Finds the kinematic bodies that more than one batch touches.
    void FindShared();
    void OrderBatches();
    void SolveBatch(size_t batch, Solver& solver, const btContactSolverInfo& info, btDispatcher& dispatcher);

    IslandSort _jointSort;
    /// The joints sorted by island, and the island of each.
    std::vector<btTypedConstraint*> _sortedJoints;
    std::vector<int> _jointIslands, _unsortedIslands;
    /// The first of `_sortedJoints` that may belong to the next island, which comes after the last one.
    size_t _nextJoint = 0;
    int _lastIsland = 0;
    std::vector<btCollisionObject*> _bodies;
    std::vector<btPersistentManifold*> _manifolds;
    std::vector<btTypedConstraint*> _joints;
    std::vector<End> _ends;
    /// The kinematic bodies that batches share, in the order they were met.
    std::vector<btCollisionObject*> _shared;
    /// The batches by the contacts and joints they solve, and in the order they are handed out: the heaviest first.
    std::vector<int> _weights, _order;
    static constexpr int kUnseen = -1, kShared = -2;
    /// Scratch: for each collision object, the batch it was first seen in, or `kShared`; and those seen.
    std::vector<int> _seenIn, _touched;
};

}  // namespace Varkel::Bullet
