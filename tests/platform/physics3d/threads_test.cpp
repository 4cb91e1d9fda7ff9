/*
 * Checks the worker threads on their own, then that the simulation built on them gives the same
 * result with any of the tested thread counts. The worker tests count how often each job runs and
 * whether two jobs share a worker number at the same time. The simulation test runs one busy scene
 * without extra threads and again with 1 and 3, and compares the final states byte by byte.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/bullet/six_axis_constraint.h"
#include "platform/physics3d/bullet/workers.h"

/// Bullet's count of the sweeps that cut a body's motion short.
extern int gNumClampedCcdMotions;

namespace Varkel::Bullet {
namespace {

TEST(Workers, RunEveryJobOnceOnAWorkerOfTheirOwnCall) {
    // With 0 threads Run must still finish the jobs. The counts cover no jobs, fewer jobs than
    // threads, and far more.
    for (const int threads : {0, 1, 3}) {
        Workers workers(threads);
        for (const int count : {0, 1, 2, 7, 64, 1000}) {
            // Repeated calls on the same Workers would expose a thread that lingers from one call
            // into the next.
            for (int call = 0; call < 20; ++call) {
                std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
                // Worker numbers index this array, so they must stay below Count().
                std::vector<std::atomic<int>> busy(static_cast<size_t>(workers.Count()));
                std::atomic<bool> overlapped = false;
                workers.Run(count, [&](int index, int worker) {
                    // Two jobs at once on one worker would mean two threads took the same number.
                    if (busy[size_t(worker)].fetch_add(1) != 0) overlapped = true;
                    runs[size_t(index)].fetch_add(1);
                    busy[size_t(worker)].fetch_sub(1);
                });
                // Run may return only when its jobs are done: they write to these local arrays,
                // which are read here and then go out of scope.
                for (int index = 0; index < count; ++index) {
                    ASSERT_EQ(runs[size_t(index)].load(), 1) << threads << " threads, " << count << " jobs, " << index;
                }
                ASSERT_FALSE(overlapped);
            }
        }
    }
}

// There is nothing to compare; the test passes by finishing. Even rounds destroy the workers right
// after creating them, odd rounds after a call with fewer jobs than threads. A thread that missed
// the signal to stop would leave the destructor waiting.
TEST(Workers, EndEvenWhenDroppedBeforeTheirThreadsHaveStarted) {
    for (int round = 0; round < 300; ++round) {
        Workers workers(3);
        if (round % 2) workers.Run(2, [](int, int) {});
    }
}

/// Chains of capsules, loose balls and boxes heaped on a floor, a kinematic paddle that sweeps through the heap and
/// pellets shot into it: many islands, some of them touching the same kinematic body, and bodies that are swept.
class Heap {
public:
    // Positions, masses and turns come from the loop counters alone, so heaps built with different
    // thread counts start out identical.
    explicit Heap(int threads) : _simulation(threads) {
        _floor.setCollisionShape(&_floorShape);
        _floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -1, 0)));
        _simulation.AddStatic(_floor);

        for (int chain = 0; chain < 6; ++chain) {
            btRigidBody* previous = nullptr;
            for (int link = 0; link < 5; ++link) {
                const btVector3 at(btScalar(chain % 3) * 0.8f - 0.8f, 1 + btScalar(chain) * 0.7f,
                                   btScalar(link) * 1.1f - 2);
                btRigidBody& body = AddBody(_capsule, 1, at, btQuaternion(btVector3(1, 0, 0), SIMD_HALF_PI));
                if (previous) {
                    auto& joint = *_joints.emplace_back(std::make_unique<SixAxisConstraint>(*previous, body));
                    // Halfway between neighbours 1.1 apart. The inverse transforms below express
                    // this one world point in each body's own frame.
                    const btVector3 pivot = at - btVector3(0, 0, 0.55f);
                    joint.baseFrame.setOrigin(previous->getCenterOfMassTransform().inverse() * pivot);
                    joint.bodyFrame.setOrigin(body.getCenterOfMassTransform().inverse() * pivot);
                    for (int axis = 0; axis < 3; ++axis) {
                        // Equal limits lock the three linear axes, while the links may turn 0.8
                        // radians either way.
                        joint.linear[size_t(axis)] = {0, 0};
                        joint.angular[size_t(axis)] = {-0.8f, 0.8f};
                    }
                    _simulation.addConstraint(&joint, true);
                }
                previous = &body;
            }
        }
        for (int i = 0; i < 40; ++i) {
            // Five to a row, with i / 5 as whole-number division giving eight layers.
            const btVector3 at(btScalar(i % 5) - 2, 0.6f + btScalar(i / 5) * 1.1f, btScalar(i % 3) * 1.3f + 3);
            AddBody(i % 2 ? static_cast<btCollisionShape&>(_ball) : _box, 0.5f + btScalar(i % 4) * 0.3f, at,
                    btQuaternion(btVector3(0, 1, 0), btScalar(i)));
        }
        for (int i = 0; i < 4; ++i) {
            btRigidBody& pellet =
                AddBody(_pellet, 0.2f, btVector3(btScalar(i) - 2, 1.5f, 12), btQuaternion::getIdentity());
            // At 40 units a second a pellet covers 0.8 in a step, well over the threshold of 0.1,
            // so Bullet sweeps it with a sphere of 0.05.
            pellet.setCcdMotionThreshold(0.1f);
            pellet.setCcdSweptSphereRadius(0.05f);
            pellet.setLinearVelocity({0, 0, -40});
        }
        // A mass of 0 means forces don't move the paddle; it goes where Run sends it.
        _paddle = &AddBody(_paddleShape, 0, btVector3(-8, 0.8f, 0), btQuaternion::getIdentity());
    }

    // Joints go first, because they refer to the bodies. The simulation is destroyed after its
    // bodies, so it must not keep pointers to them.
    ~Heap() {
        for (const auto& joint : _joints) _simulation.removeConstraint(joint.get());
        for (const auto& body : _bodies) _simulation.removeRigidBody(body.get());
        _simulation.removeCollisionObject(&_floor);
    }

    void Run(int steps) {
        for (int step = 0; step < steps; ++step) {
            // The paddle advances 0.12 a step, 6 units a second, from -8 to nearly 10 over 150
            // steps, crossing the whole heap.
            const btScalar x = -8 + btScalar(step) * 0.12f;
            const Simulation::Move move{_paddle, btTransform(btQuaternion(btVector3(0, 1, 0), 0.6f), {x, 0.8f, 1})};
            for (const auto& body : _bodies) {
                if (body.get() != _paddle) body->applyCentralForce(btVector3(0, -25, 0) * body->getMass());
            }
            _simulation.Step(0.02f, {&move, 1});
            // Gathered over the steps with |=, so a note left after an early step is not hidden by
            // a later one without it.
            _paddleKeptNote |= _paddle->getCompanionId() >= 0;
        }
    }

    /// Whether the solver left a note of where it kept the paddle on it after a step.
    bool PaddleKeptNote() const { return _paddleKeptNote; }

    /// Every body's pose and speed, as bytes.
    std::vector<char> State() const {
        std::vector<char> state;
        const auto add = [&](const auto& value) {
            const char* bytes = reinterpret_cast<const char*>(&value);
            state.insert(state.end(), bytes, bytes + sizeof(value));
        };
        for (const auto& body : _bodies) {
            // Raw bytes make the comparison stricter than comparing floats: even 0 and -0 count as
            // different.
            add(body->getWorldTransform());
            add(body->getLinearVelocity());
            add(body->getAngularVelocity());
        }
        return state;
    }

private:
    btRigidBody& AddBody(btCollisionShape& shape, btScalar mass, const btVector3& at, const btQuaternion& turn) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        // The bodies are held by pointer, so the reference returned stays valid as the vector
        // grows. The chain's previous link and the paddle rely on that.
        btRigidBody& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, &shape));
        Simulation::SetMass(body, mass, inertia);
        body.setCenterOfMassTransform(btTransform(turn, at));
        _simulation.AddBody(body);
        return body;
    }

    Simulation _simulation;
    btBoxShape _floorShape{{30, 1, 30}};
    btCapsuleShapeZ _capsule{0.3f, 0.5f};
    btSphereShape _ball{0.45f};
    btBoxShape _box{{0.4f, 0.4f, 0.4f}};
    btSphereShape _pellet{0.1f};
    btBoxShape _paddleShape{{0.3f, 0.8f, 4}};
    btCollisionObject _floor;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::vector<std::unique_ptr<SixAxisConstraint>> _joints;
    btRigidBody* _paddle = nullptr;
    bool _paddleKeptNote = false;
};

TEST(SimulationThreads, AHeapComesOutTheSameBitForBitWithAnyNumberOfThreads) {
    Heap alone(0);
    // The counter is global and keeps growing, so its value from before the run is needed for
    // comparison.
    const int sweeps = gNumClampedCcdMotions;
    alone.Run(150);
    EXPECT_FALSE(alone.PaddleKeptNote()) << "alone";
    // Shows that some motion really was cut short by a sweep, so the comparison below covers that
    // path too.
    EXPECT_GT(gNumClampedCcdMotions, sweeps);
    for (const int threads : {1, 3}) {
        Heap shared(threads);
        shared.Run(150);
        // A plain comparison inside EXPECT_TRUE keeps a failure from printing thousands of bytes.
        EXPECT_TRUE(alone.State() == shared.State()) << threads << " threads";
        EXPECT_FALSE(shared.PaddleKeptNote());
    }
}

}  // namespace
}  // namespace Varkel::Bullet
