/*
 * Collects the islands handed over in one pass into flat lists of bodies, contacts and joints,
 * cuts those lists into batches at whole islands, and has the workers solve the batches. `Begin`
 * must come first, since it sorts the joints that `processIsland` then deals out by island number;
 * `Solve` comes last. A batch is only a slice between two entries of `_ends`, so the lists must
 * not grow while solvers run.
 */
#include "platform/physics3d/bullet/island_batches.h"

#include <algorithm>

#include "platform/physics3d/bullet/solver.h"
#include "platform/physics3d/bullet/workers.h"

namespace Varkel::Bullet {
namespace {

/// Contacts and joints in a batch: enough to share a sub-step out among a few threads, few enough that a batch's own
/// setting up does not outweigh its solving.
constexpr size_t kBatchSize = 12;
/// Contacts and joints in all: fewer take less time than waking the threads.
constexpr size_t kWorthSharing = 48;

// A negative tag marks a body that stands in no island, such as a static or kinematic one, so the
// other body decides. When both are negative, so is the result.
int IslandOf(const btTypedConstraint& joint) {
    const btCollisionObject& a = joint.getRigidBodyA();
    return a.getIslandTag() >= 0 ? a.getIslandTag() : joint.getRigidBodyB().getIslandTag();
}

}  // namespace

void IslandBatches::Begin(std::span<btTypedConstraint* const> joints) {
    _unsortedIslands.resize(joints.size());
    for (size_t i = 0; i < joints.size(); ++i) _unsortedIslands[i] = IslandOf(*joints[i]);
    _jointSort.Sort(joints, std::span<const int>(_unsortedIslands), _sortedJoints, _jointIslands);
    _nextJoint = 0;
    _lastIsland = 0;
    _bodies.clear();
    _manifolds.clear();
    _joints.clear();
    _ends.clear();
}

void IslandBatches::processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                  int manifoldCount, int island) {
    // Copied, because the caller may refill its arrays for the next island, as
    // `IslandFinder::HandOut` does with its bodies.
    _bodies.insert(_bodies.end(), bodies, bodies + bodyCount);
    _manifolds.insert(_manifolds.end(), manifolds, manifolds + manifoldCount);
    if (island < 0) {
        // The islands are not told apart: this is all there is.
        _joints.insert(_joints.end(), _sortedJoints.begin(), _sortedJoints.end());
        CloseBatch();
        return;
    }
    // The island's joints lie together, after those of the islands before it.
    if (island < _lastIsland) _nextJoint = 0;
    // Joints of islands that were not handed over, such as sleeping ones, and joints in no island
    // have lower numbers and are passed over here.
    _lastIsland = island;
    while (_nextJoint < _sortedJoints.size() && _jointIslands[_nextJoint] < island) ++_nextJoint;
    for (; _nextJoint < _sortedJoints.size() && _jointIslands[_nextJoint] == island; ++_nextJoint) {
        _joints.push_back(_sortedJoints[_nextJoint]);
    }
    // The open batch starts where the last closed one ends, so the differences count the open one
    // alone. Islands with 5, 6 and 4 contacts and joints add up to 5, 11 and 15, and the third
    // closes the batch; an island of 100 stays whole.
    const End start = _ends.empty() ? End{0, 0, 0} : _ends.back();
    if (_manifolds.size() - size_t(start.manifolds) + _joints.size() - size_t(start.joints) > kBatchSize) {
        CloseBatch();
    }
}

void IslandBatches::CloseBatch() {
    _ends.push_back({int(_bodies.size()), int(_manifolds.size()), int(_joints.size())});
}

void IslandBatches::Solve(Workers& workers, std::span<Solver* const> solvers, const btContactSolverInfo& info,
                          btDispatcher& dispatcher) {
    const End start = _ends.empty() ? End{0, 0, 0} : _ends.back();
    // Bodies alone keep a batch open too, so an island with no contacts or joints still reaches a
    // solver.
    if (size_t(start.bodies) < _bodies.size() || size_t(start.manifolds) < _manifolds.size() ||
        size_t(start.joints) < _joints.size()) {
        CloseBatch();
    }
    FindShared();
    OrderBatches();
    for (Solver* solver : solvers) solver->Share(_shared);
    Solver::MarkShared(_shared, true);
    workers.Run(
        int(_order.size()),
        [&](int turn, int worker) {
            // Each worker has a solver to itself, so `solvers` needs an entry for every worker
            // number.
            SolveBatch(size_t(_order[size_t(turn)]), *solvers[size_t(worker)], info, dispatcher);
        },
        _manifolds.size() + _joints.size() >= kWorthSharing);
    Solver::MarkShared(_shared, false);
    for (Solver* solver : solvers) solver->Share({});
}

void IslandBatches::FindShared() {
    _shared.clear();
    // A body goes from unseen to the number of its first batch, then to `kShared` at a second one:
    // met in batches 0, 2 and 3, it is listed once, at 2.
    const auto note = [&](btCollisionObject& object, int batch) {
        if (!object.isKinematicObject() || object.getWorldArrayIndex() < 0) return;
        const size_t index = size_t(object.getWorldArrayIndex());
        if (index >= _seenIn.size()) _seenIn.resize(index + 1, kUnseen);
        int& seen = _seenIn[index];
        if (seen == kUnseen) {
            _touched.push_back(int(index));
            seen = batch;
        } else if (seen != batch && seen != kShared) {
            _shared.push_back(&object);
            seen = kShared;
        }
    };
    for (size_t batch = 0; batch < _ends.size(); ++batch) {
        const End begin = batch == 0 ? End{0, 0, 0} : _ends[batch - 1];
        for (int m = begin.manifolds; m < _ends[batch].manifolds; ++m) {
            note(*const_cast<btCollisionObject*>(_manifolds[size_t(m)]->getBody0()), int(batch));
            note(*const_cast<btCollisionObject*>(_manifolds[size_t(m)]->getBody1()), int(batch));
        }
        for (int j = begin.joints; j < _ends[batch].joints; ++j) {
            note(_joints[size_t(j)]->getRigidBodyA(), int(batch));
            note(_joints[size_t(j)]->getRigidBodyB(), int(batch));
        }
    }
    // Only the entries written are reset, which leaves `_seenIn` all unseen for the next pass
    // without a sweep over the whole world.
    for (const int index : _touched) _seenIn[size_t(index)] = kUnseen;
    _touched.clear();
}

void IslandBatches::OrderBatches() {
    // The heaviest first, so that no thread is left with a long one at the end.
    _weights.clear();
    for (size_t batch = 0; batch < _ends.size(); ++batch) {
        const End begin = batch == 0 ? End{0, 0, 0} : _ends[batch - 1];
        _weights.push_back(_ends[batch].manifolds - begin.manifolds + _ends[batch].joints - begin.joints);
    }
    _order.resize(_ends.size());
    for (size_t batch = 0; batch < _order.size(); ++batch) _order[batch] = int(batch);
    // Stable, so batches of equal weight keep the order they were gathered in: weights 13, 20 and
    // 13 give the order 1, 0, 2.
    std::stable_sort(_order.begin(), _order.end(),
                     [&](int a, int b) { return _weights[size_t(a)] > _weights[size_t(b)]; });
}

void IslandBatches::SolveBatch(size_t batch, Solver& solver, const btContactSolverInfo& info,
                               btDispatcher& dispatcher) {
    const End begin = batch == 0 ? End{0, 0, 0} : _ends[batch - 1];
    const End end = _ends[batch];
    solver.solveGroup(_bodies.data() + begin.bodies, end.bodies - begin.bodies, _manifolds.data() + begin.manifolds,
                      end.manifolds - begin.manifolds, _joints.data() + begin.joints, end.joints - begin.joints, info,
                      nullptr, &dispatcher);
}

}  // namespace Varkel::Bullet
