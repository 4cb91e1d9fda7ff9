#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics3d/bullet/fixture.h"
#include "platform/physics3d/bullet/island_batches.h"
#include "platform/physics3d/bullet/island_finder.h"
#include "platform/physics3d/bullet/solver.h"
#include "platform/physics3d/bullet/workers.h"

namespace Varkel::Bullet {

/// What a Bullet world borrows; a base class, so that it is built before the world and outlives it.
struct SimulationParts {
    explicit SimulationParts(int threads);

    /// Share out the narrow phase and the solving of each pass.
    std::unique_ptr<Workers> workers;
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<Solver> solver;
};

/// A Bullet world with the game's solver settings and its way of stepping. It knows nothing of the scene.
class Simulation final : private SimulationParts, public btDiscreteDynamicsWorld {
public:
    /// A kinematic body's journey during one step.
    struct Move {
        btRigidBody* body;
        btTransform goal;
    };

    /// Told of every touching point after each sub-step; the normal points toward the first fixture.
    using ContactListener = std::function<void(const Fixture&, const Fixture&, const btManifoldPoint&, int subStep)>;

    /// `threads` besides the caller's share out each pass; the results are the same with any number.
    explicit Simulation(int threads = Workers::Spare());

    /// Advances in sub-steps, more of them for the islands near something fast. Forces, of which gravity is one,
    /// act throughout and are then cleared.
    void Step(btScalar seconds, std::span<const Move> moves, const ContactListener& listener = {});

    /// Gives a body the game's sleep thresholds and mass properties. A mass of 0 makes it kinematic.
    static void SetMass(btRigidBody& body, btScalar mass, const btVector3& inertia);

    /// What the contacts and the pair filter of `object` tell of: its fixture is found through the object, since
    /// alike colliders share their shapes. `fixture` must stay where it is while the object is in the world.
    static void SetFixture(btCollisionObject& object, const Fixture& fixture);
    /// For an object whose shape is a compound: one fixture for each child, in their order, which must stay as they
    /// are while the object has that shape. No two children may share a shape.
    static void SetFixtures(btCollisionObject& object, std::span<const Fixture* const> children);

    void AddBody(btRigidBody& body);
    void AddStatic(btCollisionObject& object);
    /// Swaps a body's shape and forgets the contacts of the old one, which must still exist.
    void Reshape(btRigidBody& body, btCollisionShape& shape);

    /// Wakes whatever touches `object`, before it is moved, changed or taken away.
    void WakeNeighbours(const btCollisionObject& object);

    /// The immovable end of joints that are tied to the world.
    btRigidBody& Ground() { return _ground; }

private:
    void solveConstraints(btContactSolverInfo& info) override;
    void predictUnconstraintMotion(btScalar seconds) override;
    void createPredictiveContacts(btScalar seconds) override;

    /// Works out the sub-steps that each body needs in the step, and returns the most.
    int PlanSubSteps(btScalar seconds);
    /// Enough that the body goes no farther than `kMaxTravel` in each.
    static int SubStepsFor(const btRigidBody& body, btScalar seconds);
    /// Calls `visit(object)` for every collision object that `body` may touch during the step, itself included.
    template <class Visitor>
    void ForEachWithinReach(const btRigidBody& body, btScalar seconds, Visitor visit);
    /// How far a body may go in the step; nothing below the abyss goes anywhere.
    static btScalar Reach(const btRigidBody& body, btScalar seconds);
    /// Bullet's solving of the islands, spread over the workers.
    void SolveIslands(btContactSolverInfo& info);
    void LimitSpeeds();
    /// Moves kinematic bodies their share of what is left of their journey.
    static void MoveKinematics(std::span<const Move> moves, int subStepsLeft);
    template <class Filter>
    void Report(const ContactListener& listener, int subStep, Filter reports);

    /// Islands that step together: a fast body must not multiply the sub-steps of all the rest, and what lies
    /// still needs no more than one.
    enum class Group : char { Resting, Calm, Fast };
    static constexpr unsigned GroupBit(Group group) { return 1u << unsigned(group); }
    /// Awake bodies in each group.
    struct GroupSizes {
        int resting = 0, calm = 0, fast = 0;
    };
    GroupSizes SortIntoGroups(btScalar seconds, std::span<const Move> moves);
    /// The calm and the fast group, in rounds; `pass` counts the sub-steps of all groups.
    void StepInGroups(btScalar seconds, int subSteps, std::span<const Move> moves, const ContactListener& listener,
                      int pass);
    /// One sub-step of the groups among `groups` (of `GroupBit`s); the other bodies stand still meanwhile.
    void StepGroups(unsigned groups, btScalar seconds, const ContactListener& listener, int pass);

    /// Calls `visit(fixtureA, fixtureB, point, manifold)` for every contact point of the manifolds that `among`
    /// accepts.
    template <class Filter, class Visitor>
    void ForEachContact(Filter among, Visitor visit);

    btRigidBody _ground{0, nullptr, nullptr};
    IslandFinder _islands;
    IslandBatches _batches;
    /// One for each worker, the world's own first.
    std::vector<std::unique_ptr<Solver>> _ownSolvers;
    std::vector<Solver*> _solvers;
    int _calmSubSteps = 3;       ///< Of the calm group, in the step under way.
    std::vector<int> _subSteps;  ///< By index among the non-static bodies, during a step.
    std::vector<Group> _groups;  ///< By index among the non-static bodies, during a step.
};

}  // namespace Varkel::Bullet
