#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/physics3d/bullet/fixture.h"

namespace Varkel::Bullet {

/// What a Bullet world borrows; a base class, so that it is built before the world and outlives it.
struct SimulationParts {
    SimulationParts();

    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btConstraintSolver> solver;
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

    Simulation();

    /// Advances in sub-steps, more of them for the islands near something fast. Forces, of which gravity is one,
    /// act throughout and are then cleared.
    void Step(btScalar seconds, std::span<const Move> moves, const ContactListener& listener = {});

    /// Gives a body the game's sleep thresholds and mass properties. A mass of 0 makes it kinematic.
    static void SetMass(btRigidBody& body, btScalar mass, const btVector3& inertia);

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

    /// Of the fastest body.
    int SubStepsFor(btScalar seconds) const;
    static int SubStepsFor(const btRigidBody& body, btScalar seconds);
    /// How far a body may go in the step; nothing below the abyss goes anywhere.
    static btScalar Reach(const btRigidBody& body, btScalar seconds);
    void LimitSpeeds();
    /// Moves kinematic bodies their share of what is left of their journey.
    static void MoveKinematics(std::span<const Move> moves, int subStepsLeft);
    template <class Filter>
    void Report(const ContactListener& listener, int subStep, Filter reports);

    /// Sorts the islands into a calm group and a fast one, so that a fast body does not multiply the sub-steps of
    /// all the rest. False when there is nothing calm and awake to spare.
    bool SplitIntoGroups(btScalar seconds);
    void StepInGroups(btScalar seconds, int subSteps, std::span<const Move> moves, const ContactListener& listener);
    /// One sub-step of one group; the other group's bodies stand still meanwhile.
    void StepGroup(bool fast, btScalar seconds, const ContactListener& listener, int pass);

    /// Calls `visit(fixtureA, fixtureB, point, manifold)` for every contact point.
    template <class Visitor>
    void ForEachContact(Visitor visit);

    btRigidBody _ground{0, nullptr, nullptr};
    std::vector<char> _inFastGroup;  ///< By index among the non-static bodies, while a step is split.
};

}  // namespace Varkel::Bullet
