/*
 * Checks an island finder against Bullet's own island manager on every step of a running
 * simulation. The world overrides the solving stage: it saves the state, runs both finders from
 * it, compares what they hand out and how they leave the bodies, and then lets Bullet solve as
 * usual. A scene of heaps, chains and a moving paddle supplies sleeping, waking and reordered
 * islands, and counters show that these cases really came up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/physics3d/bullet/island_finder.h"

namespace Varkel::Bullet {
namespace {

/// What the islands of a pass were handed to the solver with.
struct Island {
    int id;
    // Addresses serve only as identities. The vectors compare element by element, so the order
    // within an island has to match too.
    std::vector<const void*> bodies, manifolds;
    bool operator==(const Island&) const = default;
};

struct Recorder final : btSimulationIslandManager::IslandCallback {
    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                       int id) override {
        using List = std::vector<const void*>;
        // Copies the arrays, which belong to the caller and need not outlast the callback.
        islands.push_back({id, List(bodies, bodies + bodyCount), List(manifolds, manifolds + manifoldCount)});
    }
    std::vector<Island> islands;
};

/// A plain Bullet world that, in every pass, finds its islands both with Bullet's island manager and with the
/// finder, from the same state, and compares what they hand out and how they leave the bodies.
class TwoWayWorld final : public btDiscreteDynamicsWorld {
public:
    TwoWayWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration) {}

    /// Kinematic bodies, which stand in no island.
    int kinematics = 0;
    // Numbers of passes, not of bodies. They let the test prove that the comparison met the hard
    // cases.
    int passes = 0, passesWithSleepers = 0, passesThatWoke = 0, passesOutOfDispatchOrder = 0;

private:
    // The part of a body that finding islands may change: whether it sleeps, and for how long it
    // has been slow.
    struct Activation {
        int state;
        btScalar time;
        bool operator==(const Activation&) const = default;
    };

    std::vector<Activation> Activations() const {
        std::vector<Activation> activations;
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            activations.push_back(
                {m_collisionObjects[i]->getActivationState(), m_collisionObjects[i]->getDeactivationTime()});
        }
        return activations;
    }

    void Restore(const std::vector<Activation>& activations, const std::vector<btElement>& elements) {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            // Forced, because the plain setter leaves a body alone whose state disables
            // deactivation or simulation.
            m_collisionObjects[i]->forceActivationState(activations[size_t(i)].state);
            m_collisionObjects[i]->setDeactivationTime(activations[size_t(i)].time);
        }
        // Building islands sorts the union-find elements in place, so they have to be put back
        // before another finder can start from the same input.
        for (size_t i = 0; i < elements.size(); ++i) m_islandManager->getUnionFind().getElement(int(i)) = elements[i];
    }

    // Bullet calls this in each step after it has united touching bodies and before it moves them,
    // when the input for the islands is complete.
    void solveConstraints(btContactSolverInfo& info) override {
        std::vector<btElement> elements;
        for (int i = 0; i < m_islandManager->getUnionFind().getNumElements(); ++i) {
            elements.push_back(m_islandManager->getUnionFind().getElement(i));
        }
        const std::vector<Activation> before = Activations();

        Recorder bullets;
        m_islandManager->buildAndProcessIslands(m_dispatcher1, this, &bullets);
        const std::vector<Activation> afterBullets = Activations();
        Restore(before, elements);
        Recorder ours;
        _finder.Find(*this, *m_islandManager, *m_dispatcher1, ours);
        // A mismatch leaves this pass at once, before the tally and the real solving, so the final
        // count of passes falls short as well.
        ASSERT_TRUE(ours.islands == bullets.islands) << "pass " << passes;
        ASSERT_TRUE(Activations() == afterBullets) << "pass " << passes;
        Tally(bullets, before, afterBullets);

        // The base class builds the islands once more for itself. Starting from the saved state
        // keeps the simulation on the course it would take without the comparison.
        Restore(before, elements);
        btDiscreteDynamicsWorld::solveConstraints(info);
    }

    /// Counts the passes that put the finder to a test.
    void Tally(const Recorder& handedOut, const std::vector<Activation>& before, const std::vector<Activation>& after) {
        ++passes;
        size_t awakeBodies = 0;
        bool reordered = false;
        for (const Island& island : handedOut.islands) {
            // Sleeping islands are not handed out, so the bodies that are count as awake.
            awakeBodies += island.bodies.size();
            for (size_t i = 1; i < island.manifolds.size(); ++i) {
                // True where an island lists a manifold ahead of one that the dispatcher holds
                // earlier.
                reordered |= IndexInDispatcher(island.manifolds[i]) < IndexInDispatcher(island.manifolds[i - 1]);
            }
        }
        passesWithSleepers += awakeBodies < size_t(m_nonStaticRigidBodies.size() - kinematics);
        passesOutOfDispatchOrder += reordered;
        for (size_t i = 0; i < before.size(); ++i) {
            if (before[i].state != after[i].state && after[i].state == ACTIVE_TAG) {
                ++passesThatWoke;
                // One woken body is enough, as the pass is to be counted once.
                break;
            }
        }
    }

    // A linear search, or -1 for a manifold that the dispatcher does not hold.
    int IndexInDispatcher(const void* manifold) const {
        for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
            if (m_dispatcher1->getManifoldByIndexInternal(i) == manifold) return i;
        }
        return -1;
    }

    // One finder serves all passes, so anything wrongly carried over from one pass would show up
    // in a later one.
    IslandFinder _finder;
};

/// Chained boxes, loose balls and boxes, a ghost that touches without pushing, and a kinematic paddle that runs
/// into one heap while another falls asleep.
class TwoHeaps {
public:
    TwoHeaps() {
        _world.setGravity({0, -10, 0});
        // Two units thick and centred at -1, so the top is at 0. A mass of 0 makes it static.
        AddBody(_floorShape, 0, {0, -1, 0});
        for (int chain = 0; chain < 4; ++chain) {
            btRigidBody* previous = nullptr;
            for (int link = 0; link < 4; ++link) {
                const btVector3 at(btScalar(chain) * 1.2f - 2, 0.5f + btScalar(chain % 2) * 0.9f,
                                   btScalar(link) * 0.9f - 1.5f);
                btRigidBody& body = AddBody(_box, 1, at);
                if (previous) {
                    // Links are 0.9 apart, so the joint sits half-way, 0.45 behind the new one.
                    // Each body needs that point in its own frame.
                    const btVector3 pivot = at - btVector3(0, 0, 0.45f);
                    _joints.push_back(std::make_unique<btPoint2PointConstraint>(
                        *previous, body, previous->getCenterOfMassTransform().inverse() * pivot,
                        body.getCenterOfMassTransform().inverse() * pivot));
                    // The flag turns off collisions between the two linked boxes, whose faces
                    // touch.
                    _world.addConstraint(_joints.back().get(), true);
                }
                previous = &body;
            }
        }
        // Bodies 0 to 19 form one heap and 20 to 39 another, ten units further along x, each in
        // five layers of four. Body 27, for example, is a ball at x = 3 × 0.95 + 8 = 10.85 in the
        // second layer, y = 1.55.
        for (int i = 0; i < 40; ++i) {
            const btScalar x = btScalar(i % 4) * 0.95f + (i < 20 ? -2 : 8);
            const btVector3 at(x, 0.5f + btScalar(i / 4 % 5) * 1.05f, btScalar(i % 3) * 0.9f + 2.5f);
            AddBody(i % 2 ? static_cast<btCollisionShape&>(_ball) : _box, 1, at);
        }
        AddBody(_ball, 1, {-1, 0.5f, 4}).setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        _paddle = &AddBody(_paddleShape, 0, {-6, 0.8f, 1});
        // Without mass the paddle was created static; the flags are exchanged because it is moved
        // by hand.
        _paddle->setCollisionFlags((_paddle->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
        // A sleeping paddle would not wake the heap it runs into.
        _paddle->setActivationState(DISABLE_DEACTIVATION);
        _world.kinematics = 1;
    }

    // The world keeps plain pointers to joints and bodies, and those members are destroyed before
    // it, so both are taken out first.
    ~TwoHeaps() {
        for (const auto& joint : _joints) _world.removeConstraint(joint.get());
        for (const auto& body : _bodies) _world.removeRigidBody(body.get());
    }

    void Run(int steps) {
        for (int step = 0; step < steps; ++step) {
            // Into the first heap once it has fallen asleep; the second one sleeps on.
            const btScalar x = -6 + btScalar(std::max(step - 200, 0)) * 0.05f;
            // The paddle waits at -6 for the first 200 steps and then moves 0.05 a step. After 400
            // it stands at 3.95, past the first heap and short of the second, which begins near 8.
            _paddle->setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f), {x, 0.8f, 1}));
            // With 0 substeps Bullet takes exactly one step of the given length per call, hence
            // one pass per step.
            _world.stepSimulation(btScalar(1) / 60, 0);
        }
    }

    TwoWayWorld& World() { return _world; }

private:
    btRigidBody& AddBody(btCollisionShape& shape, btScalar mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        // Held by pointer so that a body keeps its address while the vector grows; the world and
        // the joints refer to it.
        btRigidBody& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia));
        body.setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        _world.addRigidBody(&body);
        return body;
    }

    // These come before the world because it is built from their addresses and has to be destroyed
    // first.
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    TwoWayWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btBoxShape _floorShape{{30, 1, 30}};
    btBoxShape _box{{0.45f, 0.45f, 0.45f}};
    btSphereShape _ball{0.5f};
    btBoxShape _paddleShape{{0.3f, 0.8f, 3}};
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<btPoint2PointConstraint>> _joints;
    btRigidBody* _paddle = nullptr;
};

TEST(IslandFinder, HandsOutWhatBulletsIslandManagerDoesAndWakesAndSleepsTheSameBodies) {
    TwoHeaps heaps;
    heaps.Run(400);
    const TwoWayWorld& world = heaps.World();
    // Fewer passes would mean that some comparison failed or never ran.
    EXPECT_EQ(world.passes, 400);
    // Each of these ways the two could part was taken.
    EXPECT_GT(world.passesWithSleepers, 50);
    EXPECT_GT(world.passesThatWoke, 0);
    EXPECT_GT(world.passesOutOfDispatchOrder, 50);
}

}  // namespace
}  // namespace Varkel::Bullet
