/*
 * Hangs balls on fixed, hinge and configurable joints and checks where they end up. The tests
 * build their bodies through the shared fixture, add a joint to one ball, then alternate between
 * changing something and stepping the engine, because a change moves a body only once the solver
 * has run. The expected heights follow from a gravity of 25 and from where the two ends of the
 * joint lie.
 */
#include "platform/physics3d/configurable_joint.h"
#include "platform/physics3d/fixed_joint.h"
#include "platform/physics3d/hinge_joint.h"
#include "platform/physics3d/physics_fixture.h"

namespace Varkel {
namespace {

using Joints = PhysicsTest;

TEST_F(Joints, AFixedJointBearsTheWeightUntilItBreaks) {
    struct Witness : Behaviour {
        void OnJointBreak(float value) override { force = value; }
        float force = 0;
    };
    Rigidbody& ball = Ball({0, 5, 0});
    auto& witness = ball.GetSceneObject().AddComponent<Witness>();
    // A Ref rather than a plain reference, because the joint is destroyed when it breaks and is
    // tested for that below.
    const Ref joint = ball.GetSceneObject().AddComponent<FixedJoint>();
    joint->breakForce = 60;
    Step(20);
    EXPECT_THAT(ball.Position(), IsNear({0, 5, 0}, 0.01f));
    EXPECT_THAT(joint->CurrentForce(), IsNear({0, 25, 0}, 0.1f));

    // The weight goes from 1 * 25 = 25, under the limit of 60, to 4 * 25 = 100, over it.
    ball.SetMass(4);
    Step(20);
    EXPECT_FALSE(joint);
    EXPECT_NEAR(witness.force, 100, 1);
    EXPECT_LT(ball.Position().y, 4);
}

TEST_F(Joints, AHingeTurnsOnlyAboutItsAxisThroughFullTurnsOrUpToItsLimit) {
    Rigidbody& ball = Ball({2, 0, 0}, false);
    auto& hinge = ball.GetSceneObject().AddComponent<HingeJoint>();
    hinge.SetAnchor({-2, 0, 0});
    hinge.SetAxis(kForward);
    // The 5 along the hinge's axis must be taken away by the joint. The 12 across it is 6 radians
    // a second at radius 2, so 100 steps of 0.02 s turn nearly 690 degrees.
    ball.SetVelocity({0, 12, 5});
    float travelled = 0;
    for (int i = 0; i < 100; ++i) {
        const Vector3 before = ball.Position();
        Step();
        // Adding up the small signed angles lets the total pass 180 degrees, where a single
        // measurement would wrap.
        travelled += SignedAngle(before, ball.Position(), kForward);
        ASSERT_NEAR(ball.Position().z, 0, 0.08);
        ASSERT_NEAR(Length(ball.Position()), 2, 0.02);
    }
    EXPECT_GT(travelled, 500);

    ball.SetPose({{2, 0, 0}});
    ball.SetUseGravity(true);
    ball.SetDrag(3);
    hinge.useLimits = true;
    hinge.minAngle = -30;
    Step(100);
    // Gravity swings the ball down to the limit: 2 * sin(-30 degrees) = -1.
    EXPECT_NEAR(ball.Position().y, -1, 0.02);
}

TEST_F(Joints, AxesAndTheConnectedBodyChangeWhileRunning) {
    Rigidbody &first = Ball({0, 10, 0}), &second = Ball({5, 10, 0}), &load = Ball({0, 8, 0});
    first.SetKinematic(true);
    second.SetKinematic(true);
    auto& joint = load.GetSceneObject().AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&first);
    joint.SetAllMotions(JointMotion::Locked);
    Step(150);
    // The step runs in the loop's increment, after the move is asked for. Ten moves of 0.3 carry
    // the load 3 along z.
    for (int i = 0; i < 10; ++i, Step()) first.MovePosition(first.Position() + kForward * 0.3f);
    Step(10);
    EXPECT_THAT(load.Position(), IsNear({0, 8, 3}, 0.03f));

    Step(150);
    joint.SetLinearMotion(JointMotion::Limited);
    joint.SetLinearLimit(1.5f);
    Step(40);
    // The load may now hang 1.5 below its old place at 8.
    EXPECT_NEAR(load.Position().y, 6.5, 0.03);

    joint.SetLinearMotion(JointMotion::Locked);
    // With this off, the anchor written next stands as given: 2 below the second body, so at 10 -
    // 2 = 8.
    joint.SetAutoConfigureConnectedAnchor(false);
    joint.SetConnectedAnchor({0, -2, 0});
    joint.SetConnectedBody(&second);
    Step(60);
    EXPECT_THAT(load.Position(), IsNear({5, 8, 0}, 0.03f));

    second.GetSceneObject().DestroyImmediate();
    Engine::Current().RequestCollection();
    Step(30);
    // Losing the connected body must set the load free, not leave it hanging at 8.
    EXPECT_LT(load.Position().y, 5);
}

TEST_F(Joints, AnchorsFollowTheScaleOfTheBodiesAndOfWhatTheyHangFrom) {
    SceneObject& stand = SceneObject::Create();
    stand.GetTransform().SetPosition({0, 10, 0});
    // The holder sits exactly at the stand's position, so scaling the stand moves the joint's end
    // but not the holder.
    Rigidbody& holder = Ball({0, 10, 0}, false);
    holder.SetKinematic(true);
    holder.GetTransform().SetParent(&stand.GetTransform());
    Rigidbody& load = Ball({0, 8, 0});
    auto& joint = load.GetSceneObject().AddComponent<ConfigurableJoint>();
    joint.SetConnectedBody(&holder);
    joint.SetAllMotions(JointMotion::Locked);
    Step(20);
    EXPECT_THAT(load.Position(), IsNear({0, 8, 0}, 0.03f));

    stand.GetTransform().SetLocalScale(Vector3(2));  // The holder's end of the joint goes twice as far down.
    Step(60);
    EXPECT_THAT(load.Position(), IsNear({0, 6, 0}, 0.03f));

    joint.SetAnchor({0, 0.5f, 0});  // A new rest pose, with the anchor at 6.5.
    Step(5);
    load.GetTransform().SetLocalScale(Vector3(3));  // The load's own end goes 1.5 above its middle.
    Step(60);
    EXPECT_THAT(load.Position(), IsNear({0, 5, 0}, 0.03f));
}

}  // namespace
}  // namespace Varkel
