/*
 * Counts how many solver passes a step of a given length takes, using a small scene that stays in
 * contact with a floor. The scene drives the Bullet simulation directly, without the engine.
 * Contacts reported during a step carry the number of their pass, and the highest number seen
 * gives the count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/physics3d/bullet/fixture.h"
#include "platform/physics3d/bullet/simulation.h"
#include "platform/physics3d/bullet/six_axis_constraint.h"

namespace Varkel::Bullet {
namespace {

/// Two jointed balls lying on a floor: calm, but never resting, so they take the calm group's sub-steps.
class JointedPair {
public:
    // The floor's top is at 0, and the balls of radius 0.5 start resting on it. Both joint frames
    // meet at the origin: -0.6 + 0.6 and 0.6 - 0.6.
    JointedPair() {
        _floor.setCollisionShape(&_floorShape);
        Simulation::SetFixture(_floor, _fixture);
        _floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, -1, 0}));
        _simulation.AddStatic(_floor);
        for (const btScalar x : {-0.6f, 0.6f}) {
            btVector3 inertia;
            _ball.calculateLocalInertia(1, inertia);
            btRigidBody& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(1, nullptr, &_ball));
            Simulation::SetMass(body, 1, inertia);
            body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {x, 0.5f, 0}));
            Simulation::SetFixture(body, _fixture);
            _simulation.AddBody(body);
        }
        _joint = std::make_unique<SixAxisConstraint>(*_bodies[0], *_bodies[1]);
        _joint->baseFrame.setOrigin({0.6f, 0, 0});
        _joint->bodyFrame.setOrigin({-0.6f, 0, 0});
        _simulation.addConstraint(_joint.get(), true);
    }

    // The simulation is declared before the bodies and the joint, so it is destroyed after them.
    // They are taken out here so that it never holds pointers to freed objects.
    ~JointedPair() {
        _simulation.removeConstraint(_joint.get());
        for (const auto& body : _bodies) _simulation.removeRigidBody(body.get());
        _simulation.removeCollisionObject(&_floor);
    }

    /// The passes that one step of `seconds` takes, after the pair has settled at that step.
    int PassesOfAStep(btScalar seconds) {
        int passes = 0;
        const auto count = [&](const Fixture&, const Fixture&, const btManifoldPoint&, int pass) {
            // Passes count from 0, hence the + 1. This relies on the balls touching the floor in
            // the last pass.
            passes = std::max(passes, pass + 1);
        };
        for (int step = 0; step < 20; ++step) {
            // Resetting here means that the value returned belongs to the last of the 20 steps,
            // after the pair has settled.
            passes = 0;
            for (const auto& body : _bodies) body->applyCentralForce(btVector3(0, -25, 0));
            _simulation.Step(seconds, {}, count);
        }
        return passes;
    }

private:
    Fixture _fixture;
    Simulation _simulation{0};
    btBoxShape _floorShape{{10, 1, 10}};
    btSphereShape _ball{0.5f};
    btCollisionObject _floor;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::unique_ptr<SixAxisConstraint> _joint;
};

TEST(SubSteps, AShortenedStepTakesNoSubStepShorterThanAThirdOfTheUsualOne) {
    struct Case {
        btScalar seconds;
        int passes;
    };
    // The usual step of 0.02 takes 3 passes of about 0.0067. Doubling the step makes the passes
    // longer, not more numerous, and 0.005 is already less than one such pass.
    for (const Case& expected : {Case{0.02f, 3}, Case{0.04f, 3}, Case{0.01f, 2}, Case{0.007f, 2}, Case{0.005f, 1}}) {
        // A new pair for each length, so nothing settled at one length carries over to the next.
        JointedPair pair;
        EXPECT_EQ(pair.PassesOfAStep(expected.seconds), expected.passes) << expected.seconds << " s";
    }
}

}  // namespace
}  // namespace Varkel::Bullet
