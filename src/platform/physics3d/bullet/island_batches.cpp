#include "platform/physics3d/bullet/island_batches.h"

#include <algorithm>

#include "platform/physics3d/bullet/workers.h"

namespace Varkel::Bullet {
namespace {

/// Contacts and joints in a batch: enough to share a sub-step out among a few threads, few enough that a batch's own
/// setting up does not outweigh its solving.
constexpr size_t kBatchSize = 12;
/// Contacts and joints in all: fewer take less time than waking the threads.
constexpr size_t kWorthSharing = 48;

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
    _lastIsland = island;
    while (_nextJoint < _sortedJoints.size() && _jointIslands[_nextJoint] < island) ++_nextJoint;
    for (; _nextJoint < _sortedJoints.size() && _jointIslands[_nextJoint] == island; ++_nextJoint) {
        _joints.push_back(_sortedJoints[_nextJoint]);
    }
    const End start = _ends.empty() ? End{0, 0, 0} : _ends.back();
    if (_manifolds.size() - size_t(start.manifolds) + _joints.size() - size_t(start.joints) > kBatchSize) {
        CloseBatch();
    }
}

void IslandBatches::CloseBatch() {
    _ends.push_back({int(_bodies.size()), int(_manifolds.size()), int(_joints.size())});
}

void IslandBatches::Solve(Workers& workers, std::span<btConstraintSolver* const> solvers,
                          const btContactSolverInfo& info, btDispatcher& dispatcher) {
    const End start = _ends.empty() ? End{0, 0, 0} : _ends.back();
    if (size_t(start.bodies) < _bodies.size() || size_t(start.manifolds) < _manifolds.size() ||
        size_t(start.joints) < _joints.size()) {
        CloseBatch();
    }
    FormJobs();
    workers.Run(
        int(_jobEnds.size()),
        [&](int turn, int worker) {
            const size_t job = size_t(_jobOrder[size_t(turn)]);
            for (int i = job == 0 ? 0 : _jobEnds[job - 1]; i < _jobEnds[job]; ++i) {
                SolveBatch(size_t(_jobBatches[size_t(i)]), *solvers[size_t(worker)], info, dispatcher);
            }
        },
        _manifolds.size() + _joints.size() >= kWorthSharing);
}

void IslandBatches::FormJobs() {
    // A batch joins the job of the first batch that shares a kinematic body with it, or with a batch of its job.
    const size_t count = _ends.size();
    _leader.resize(count);
    const auto leaderOf = [&](int batch) {
        while (_leader[size_t(batch)] != batch)
            batch = _leader[size_t(batch)] = _leader[size_t(_leader[size_t(batch)])];
        return batch;
    };
    std::vector<int>& touched = _touched;
    touched.clear();
    const auto share = [&](const btCollisionObject& object, int batch) {
        if (!object.isKinematicObject() || object.getWorldArrayIndex() < 0) return;
        const size_t index = size_t(object.getWorldArrayIndex());
        if (index >= _seenIn.size()) _seenIn.resize(index + 1, -1);
        if (int& seen = _seenIn[index]; seen < 0) {
            touched.push_back(int(index));
            seen = batch;
        } else {
            const int a = leaderOf(seen), b = leaderOf(batch);
            _leader[size_t(std::max(a, b))] = std::min(a, b);
        }
    };
    for (size_t batch = 0; batch < count; ++batch) {
        _leader[batch] = int(batch);
        const End begin = batch == 0 ? End{0, 0, 0} : _ends[batch - 1];
        for (int m = begin.manifolds; m < _ends[batch].manifolds; ++m) {
            share(*_manifolds[size_t(m)]->getBody0(), int(batch));
            share(*_manifolds[size_t(m)]->getBody1(), int(batch));
        }
        for (int j = begin.joints; j < _ends[batch].joints; ++j) {
            share(_joints[size_t(j)]->getRigidBodyA(), int(batch));
            share(_joints[size_t(j)]->getRigidBodyB(), int(batch));
        }
    }
    for (const int index : touched) _seenIn[size_t(index)] = -1;

    _jobBatches.clear();
    _jobEnds.clear();
    for (size_t leader = 0; leader < count; ++leader) {
        if (leaderOf(int(leader)) != int(leader)) continue;
        for (size_t batch = leader; batch < count; ++batch) {
            if (leaderOf(int(batch)) == int(leader)) _jobBatches.push_back(int(batch));
        }
        _jobEnds.push_back(int(_jobBatches.size()));
    }

    // The longest first, so that no thread is left with a long one at the end.
    _jobWeights.clear();
    for (size_t job = 0; job < _jobEnds.size(); ++job) {
        int weight = 0;
        for (int i = job == 0 ? 0 : _jobEnds[job - 1]; i < _jobEnds[job]; ++i) {
            const size_t batch = size_t(_jobBatches[size_t(i)]);
            const End begin = batch == 0 ? End{0, 0, 0} : _ends[batch - 1];
            weight += _ends[batch].manifolds - begin.manifolds + _ends[batch].joints - begin.joints;
        }
        _jobWeights.push_back(weight);
    }
    _jobOrder.resize(_jobEnds.size());
    for (size_t job = 0; job < _jobOrder.size(); ++job) _jobOrder[job] = int(job);
    std::stable_sort(_jobOrder.begin(), _jobOrder.end(),
                     [&](int a, int b) { return _jobWeights[size_t(a)] > _jobWeights[size_t(b)]; });
}

void IslandBatches::SolveBatch(size_t batch, btConstraintSolver& solver, const btContactSolverInfo& info,
                               btDispatcher& dispatcher) {
    const End begin = batch == 0 ? End{0, 0, 0} : _ends[batch - 1];
    const End end = _ends[batch];
    solver.solveGroup(_bodies.data() + begin.bodies, end.bodies - begin.bodies, _manifolds.data() + begin.manifolds,
                      end.manifolds - begin.manifolds, _joints.data() + begin.joints, end.joints - begin.joints, info,
                      nullptr, &dispatcher);
}

}  // namespace Varkel::Bullet
