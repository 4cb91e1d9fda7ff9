/*
 * Drives rigid bodies through falling, forces, kinematic moves, teleports, nesting, changing
 * colliders and fast motion, comparing the results with figures worked out by hand. Many tests
 * hinge on when a change takes effect: some values must be right as soon as they are written,
 * others after the next step. Where bodies and transforms are both written, the tests fix which of
 * the two wins. Gravity is 25 and a step lasts 0.02 s unless a test changes the frame time.
 */
#include "platform/physics3d/physics_fixture.h"
#include "platform/physics3d/physics_material.h"

namespace Varkel {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallRestSleepAndWakeWhenTheFloorGoes) {
    BoxCollider& floor = Floor();
    Rigidbody& ball = Ball({0, 13, 0});
    Step(25);
    // 25 steps make 0.5 s, and 0.5 * 25 = 12.5.
    EXPECT_NEAR(ball.Velocity().y, -12.5, 0.01);
    // The ball reaches the floor after about 1 s, 50 steps in all; the rest is time to fall
    // asleep.
    Step(200);
    EXPECT_THAT(ball.GetTransform().Position(), IsNear({0, 0.5f, 0}, 0.02f));
    EXPECT_TRUE(ball.IsSleeping());

    // The sleeping ball must be woken when its support goes, or it would hang in the air.
    floor.SetEnabled(false);
    Step(25);
    EXPECT_LT(ball.Position().y, -2);
}

TEST_F(Bodies, EachForceModeGivesItsVelocityOnce) {
    // For a push of 100 on a mass of 4: Force gives 100 / 4 * 0.02 = 0.5, Acceleration 100 * 0.02
    // = 2, Impulse 100 / 4 = 25, and VelocityChange the full 100.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        // Balls from earlier rounds are still there, so the heights of 5, 20, 250 and 1000 keep
        // them apart.
        Rigidbody& ball = Ball({0, speed * 10, 0}, false);
        ball.SetMass(4);
        ball.AddForce({100, 0, 0}, mode);
        // Three steps, so that a push wrongly kept for later steps would show up as a greater
        // speed.
        Step(3);
        EXPECT_THAT(ball.Velocity(), IsNear({speed, 0, 0}, 0.001f)) << int(mode);
    }
}

TEST_F(Bodies, AnExplosionFadesWithDistance) {
    Rigidbody& near = Ball({2.5f, 0, 0}, false);
    Rigidbody& far = Ball({-9, 0, 0}, false);
    for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(8, kZero, 8, 0, ForceMode::Impulse);
    // Distance is measured to the ball's surface, 2 away, not to its middle at 2.5: 8 * (1 - 2 /
    // 8) = 6. The far ball's surface is 8.5 away, outside the radius of 8, so it gets nothing.
    EXPECT_THAT(near.Velocity(), IsNear({6, 0, 0}, 0.01f));
    EXPECT_EQ(far.Velocity(), kZero);
}

TEST_F(Bodies, DragFrozenAxesAndBadNumbers) {
    Rigidbody& ball = Ball(kZero);
    ball.SetDrag(1);
    ball.SetFrozenPosition({.y = true});
    ball.SetFreezeRotation(true);
    ball.SetVelocity({10, 10, 0});
    ball.SetAngularVelocity({3, 0, 0});
    // Velocities and forces that are not finite must be dropped, leaving the earlier velocity of
    // 10 in place.
    ball.SetVelocity({kNaN, 0, 0});
    ball.AddForce({kInfinity, 0, 0});
    Step(50);
    // One second at a drag of 1 leaves about 10 / e = 3.7. The upward 10 and gravity have no
    // effect on the frozen y axis.
    EXPECT_THAT(ball.Velocity(), IsNear({3.7f, 0, 0}, 0.05f));
    EXPECT_EQ(ball.Position().y, 0);
    EXPECT_THAT(ball.Rotation(), IsTurnedLike(kIdentity, 0.1f));
}

TEST_F(Bodies, AKinematicMovePushesAndThrowsWhileATransformWriteOnlyTeleports) {
    Rigidbody& pusher = Ball(kZero, false);
    pusher.SetKinematic(true);
    Rigidbody& ball = Ball({2, 0, 0}, false);
    pusher.GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(pusher.Position(), Vector3(0.5f, 0, 0));
    Step();
    // Had the transform write counted as a move, the body would show a speed of 0.5 / 0.02 = 25.
    EXPECT_EQ(pusher.Velocity(), kZero);

    // Each move covers 0.2 in a step of 0.02 s, a speed of 10, and takes the pusher from 0.5 to
    // 2.5. It meets the ball on the way, when it reaches 1.
    for (int i = 0; i < 10; ++i, Step()) pusher.MovePosition(pusher.Position() + kRight * 0.2f);
    EXPECT_THAT(pusher.Velocity(), IsNear({10, 0, 0}, 0.01f));
    EXPECT_GT(ball.Velocity().x, 9.9);

    pusher.SetKinematic(false);
    Step(5);
    // The body keeps its speed of 10 on turning dynamic, so 0.1 s carries it from 2.5 to 3.5.
    EXPECT_NEAR(pusher.Position().x, 3.5, 0.05);
}

TEST_F(Bodies, AKinematicBodyThatMovesWhenWrittenPushesWhereverItsArmIsWritten) {
    // An arm turned by writing its transform, as an animation does, sweeps a lid through a ball in its way.
    SceneObject& arm = engine.Spawn(R"({"body": {"isKinematic": true, "movesWhenWritten": true},
        "children": {"Lid": {"position": [2, 0, 0], "boxCollider": {"size": [1, 0.2, 1]}}}})");
    // The body belongs to the arm itself; the child named Lid gives it its only collider, 2 units
    // out.
    Rigidbody& lid = *arm.GetComponent<Rigidbody>();
    Rigidbody& ball = Ball({2, -1, 0}, false);
    Step();
    for (int i = 1; i <= 10; ++i) {
        arm.GetTransform().SetRotation(Euler(0, 0, -5.0f * i));
        // The body still has the previous angle here. Holding the write back until the step is
        // what gives the lid a speed to push with.
        EXPECT_THAT(lid.Rotation(), IsTurnedLike(Euler(0, 0, -5.0f * (i - 1)), 0.01f)) << "It goes there in the step.";
        Step();
    }
    EXPECT_THAT(lid.Rotation(), IsTurnedLike(Euler(0, 0, -50), 0.1f));
    EXPECT_LT(ball.Position().y, -1.2f);
    EXPECT_LT(ball.Velocity().y, -3);

    arm.GetTransform().SetPosition({0, 9, 0});
    // The position written while the body was kinematic is still pending when it turns dynamic.
    lid.SetKinematic(false);
    Step();
    EXPECT_NEAR(lid.Position().y, 9, 0.1) << "A dynamic body teleports.";
}

TEST_F(Bodies, ATeleportCallsOffTheMoveAskedForBeforeItButNotOneAskedForAfter) {
    Rigidbody& body = Ball(kZero, false);
    body.SetKinematic(true);
    Step();
    body.MovePosition({1, 0, 0});
    body.MoveRotation(Euler(0, 90, 0));
    // The pose replaces both pending moves, the position and the rotation.
    body.SetPose({{0, 5, 0}, Euler(0, 0, 45)});
    Step();
    EXPECT_THAT(body.Position(), IsNear({0, 5, 0}));
    EXPECT_THAT(body.Rotation(), IsTurnedLike(Euler(0, 0, 45), 0.1f));

    body.SetPosition({0, 8, 0});
    // In this order the move comes last and wins, so the body ends at x = 1.
    body.MovePosition({1, 8, 0});
    Step();
    EXPECT_THAT(body.Position(), IsNear({1, 8, 0}));
}

TEST_F(Bodies, OverlappingBodiesPartNoFasterThanTwoUnitsASecond) {
    Rigidbody& ball = Ball({0, 0, 0}, false);
    Box({0.6f, 0, 0}, {1, 4, 4});  // Half a unit deep in the ball.
    Step(5);
    EXPECT_LT(ball.Position().x, -0.1);
    // Five steps at 2 units a second cover at most 5 * 0.02 * 2 = 0.2.
    EXPECT_GT(ball.Position().x, -0.21);
    EXPECT_LT(Length(ball.Velocity()), 0.1);  // The push leaves no speed behind.
    // Once it lies still the ball takes one sub-step a step, and the last few hundredths come off more slowly.
    Step(100);
    EXPECT_LT(ball.Position().x, -0.45);
}

TEST_F(Bodies, NestedBodiesFollowWrittenAncestorsButNotSimulatedOnes) {
    SceneObject& root = engine.Spawn(R"({"children": {"Outer": {"body": {}, "children": {
        "Inner": {"position": [3, 0, 0], "body": {"useGravity": false}},
        "Rider": {"position": [0, 3, 0], "body": {"isKinematic": true}}}}}})");
    const auto at = [&](const char* name) { return root.GetTransform().FindDescendant(name)->Position(); };
    Step(20);
    EXPECT_LT(at("Outer").y, -1.9);
    // Inner has its own dynamic body, so its falling parent does not drag it along. Rider is
    // kinematic and goes with Outer.
    EXPECT_THAT(at("Inner"), IsNear({3, 0, 0}, 0.001f));
    EXPECT_THAT(at("Rider"), IsNear(at("Outer") + Vector3(0, 3, 0), 0.001f));

    // The root has no body, so moving it is a deliberate write and carries both nested bodies
    // along.
    root.GetTransform().SetPosition({0, 0, 10});
    Step(2);
    EXPECT_THAT(at("Inner"), IsNear({3, 0, 10}, 0.001f));
    EXPECT_NEAR(at("Outer").z, 10, 0.001);
}

TEST_F(Bodies, NestedBodiesEnabledOrMovedInAmongOthersAreStillShownAfterTheirParents) {
    // Free bodies falling side by side from rest keep their places; a body drawn before its parent would be carried
    // off by the parent's move as well.
    const char* const pair = R"({"body": {}, "sphereCollider": {}, "children": {
        "Child": {"position": [3, 0, 0], "body": {}, "sphereCollider": {}}}})";
    SceneObject& a = engine.Spawn(pair, Vector3(0, 0, 0));
    SceneObject& b = engine.Spawn(pair, Vector3(0, 0, 20));
    SceneObject& c = engine.Spawn(pair, Vector3(0, 0, -20));
    Transform& grandchild = SceneObject::Create("Grandchild").GetTransform();
    grandchild.SetParent(a.GetTransform().Find("Child"));
    grandchild.SetLocalPosition({3, 0, 0});
    grandchild.GetSceneObject().AddComponent<SphereCollider>();
    grandchild.GetSceneObject().AddComponent<Rigidbody>();
    // This puts b and its child, whose bodies were created earlier, beneath the newer grandchild,
    // so order of creation no longer puts parents first.
    b.GetTransform().SetParent(&grandchild);
    const auto height = [](const Transform& transform) { return transform.Position().y; };
    const std::vector<Transform*> bodies = {&a.GetTransform(),
                                            a.GetTransform().Find("Child"),
                                            &grandchild,
                                            &b.GetTransform(),
                                            b.GetTransform().Find("Child"),
                                            &c.GetTransform(),
                                            c.GetTransform().Find("Child")};
    std::vector<float> before;
    for (const Transform* body : bodies) before.push_back(height(*body));

    Step(10);
    const float drop = before[0] - height(*bodies[0]);
    EXPECT_GT(drop, 0.5);
    // A body carried along by a parent's move as well as its own would show a greater drop than
    // the root's.
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_NEAR(before[i] - height(*bodies[i]), drop, 0.001) << i;
}

TEST_F(Bodies, ACollidersBodyIsItsNearestAncestorsWhileItIsEnabled) {
    SceneObject& root = engine.Spawn(R"({"body": {}, "children": {
        "A": {"position": [4, 0, 0], "boxCollider": {}}, "B": {"boxCollider": {"size": [1, 3, 1]}}}})");
    auto& body = *root.GetComponent<Rigidbody>();
    auto& a = *root.GetComponentInChildren<BoxCollider>();
    EXPECT_EQ(a.AttachedBody(), &body);
    // Weight goes by volume: A has 1 at x = 4 and B has 3 at x = 0, so the centre is at 4 / 4 = 1.
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear({1, 0, 0}, 0.001f));
    Step();

    a.SetEnabled(false);
    // A disabled collider belongs to no body, even with one on an ancestor.
    EXPECT_EQ(a.AttachedBody(), nullptr);
    a.SetEnabled(true);
    auto& own = a.GetSceneObject().AddComponent<Rigidbody>();
    EXPECT_EQ(a.AttachedBody(), &own);
    Step();
    own.DestroyImmediate();
    // With the nearer body gone, the collider must return to the root's at once, before another
    // step.
    EXPECT_EQ(a.AttachedBody(), &body);
    a.GetTransform().SetParent(nullptr);
    EXPECT_EQ(a.AttachedBody(), nullptr);
    Step();
}

TEST_F(Bodies, TheCentreOfMassFollowsMovedCollidersAndScalesAboveTheBodyButNotTheBodysMoves) {
    SceneObject& root = engine.Spawn(R"({"children": {"Body": {"body": {}, "children": {
        "A": {"position": [4, 0, 0], "boxCollider": {}}, "B": {"boxCollider": {"size": [1, 3, 1]}}}}}})");
    auto& body = *root.GetComponentInChildren<Rigidbody>();
    body.SetUseGravity(false);
    Transform& a = *body.GetTransform().Find("A");
    EXPECT_THAT(body.CenterOfMass(), IsNear({1, 0, 0}));

    body.SetPose({{10, 0, 0}, Euler(0, 90, 0)});
    Step();
    EXPECT_THAT(body.CenterOfMass(), IsNear({1, 0, 0}));
    // A's share is now 8 * 1 / 4 = 2. The value is read without a step, so it can't be one cached
    // from before the move.
    a.SetLocalPosition({8, 0, 0});
    EXPECT_THAT(body.CenterOfMass(), IsNear({2, 0, 0}));
    root.GetTransform().SetLocalScale(Vector3(2));  // A goes to 16 and weighs 8; B weighs 24.
    // (16 * 8 + 0 * 24) / 32 = 4. The result is in world units along the body's axes, not divided
    // by the scale.
    EXPECT_THAT(body.CenterOfMass(), IsNear({4, 0, 0}));
    Step();
    // The world position therefore uses the body's position and rotation without applying the
    // scale again.
    EXPECT_THAT(body.WorldCenterOfMass(), IsNear(body.Position() + body.Rotation() * Vector3(4, 0, 0)));
}

TEST_F(Bodies, CollidersOnTheBodysOwnObjectAreFollowedOnceTheyHaveSettled) {
    SceneObject& root = engine.Spawn(R"({"children": {"Body": {"body": {"useGravity": false}, "boxCollider": {}}}})");
    auto& body = *root.GetComponentInChildren<Rigidbody>();
    auto& first = *root.GetComponentInChildren<BoxCollider>();
    // A few steps let the colliders settle, so that the changes below must be noticed afresh.
    Step(3);
    EXPECT_THAT(body.CenterOfMass(), IsNear(kZero));

    first.SetCenter({2, 0, 0});
    EXPECT_THAT(body.CenterOfMass(), IsNear({2, 0, 0}));
    auto& second = body.GetSceneObject().AddComponent<BoxCollider>();
    // Two equal boxes at 2 and 0 balance at 1; with the second moved to -4 they balance at -1.
    EXPECT_THAT(body.CenterOfMass(), IsNear({1, 0, 0}));
    second.SetCenter({-4, 0, 0});
    EXPECT_THAT(body.CenterOfMass(), IsNear({-1, 0, 0}));
    Step();
    first.SetEnabled(false);
    EXPECT_THAT(body.CenterOfMass(), IsNear({-4, 0, 0}));
    Step();
    root.GetTransform().SetLocalScale(Vector3(2));
    EXPECT_THAT(body.CenterOfMass(), IsNear({-8, 0, 0}));
    second.SetSize({1, 1, 3});
    Step();
    // Half the size times the scale of 2: 0.5 * 2 = 1 and 1.5 * 2 = 3.
    EXPECT_THAT(second.GetBounds().extents, IsNear({1, 1, 3}));
}

TEST_F(Bodies, CollidersAreScaledResizedAndCopiedWhileRunning) {
    BoxCollider& floor = Floor();
    Rigidbody& ball = Ball({0, 0.5f, 0});
    Step(150);
    ball.GetTransform().SetLocalScale({1, 2, 1});
    Step(60);
    // A sphere can't be stretched, so it takes the largest scale: radius 0.5 * 2 = 1.
    EXPECT_NEAR(ball.Position().y, 1, 0.03);

    floor.SetCenter({0, -2, 0});
    Step(60);
    // The floor's object is at -0.5 and its box now 2 lower, so the top is at -2.5 + 0.5 = -2, and
    // the ball's middle 1 above it.
    EXPECT_NEAR(ball.Position().y, -1, 0.03);

    // The copy keeps the centre at -2 but sits on a new object at the origin, so its top is at
    // -1.5 and the ball ends at -0.5.
    floor.CopyTo(SceneObject::Create());
    floor.GetSceneObject().DestroyImmediate();
    Step(60);
    EXPECT_NEAR(ball.Position().y, -0.5, 0.03);
}

TEST_F(Bodies, AlikeCollidersShareTheirGeometryUntilOneIsResized) {
    BoxCollider& still = Box({0, 0, 0});
    BoxCollider& resized = Box({5, 0, 0});
    Rigidbody& ball = Ball({0, 5, 0}, false);
    Rigidbody& other = Ball({5, 5, 0}, false);
    Step();
    const auto geometry = [](Collider& collider) { return collider.WorldShape().Geometry(); };
    // Comparing the geometry's identity shows that equal shapes use one object.
    EXPECT_EQ(geometry(still), geometry(resized));
    EXPECT_EQ(geometry(*ball.Colliders()[0]), geometry(*other.Colliders()[0]));
    EXPECT_NE(geometry(still), geometry(*ball.Colliders()[0]));

    resized.SetSize({3, 1, 1});
    other.GetTransform().SetLocalScale({2, 2, 2});
    Step();
    EXPECT_NE(geometry(still), geometry(resized));
    EXPECT_NE(geometry(*ball.Colliders()[0]), geometry(*other.Colliders()[0]));
    // Resizing one collider must give it other geometry, not alter the shared one under its
    // neighbours.
    EXPECT_THAT(still.WorldShape().LocalExtents(), IsNear(Vector3(0.5f)));
    EXPECT_THAT(resized.WorldShape().LocalExtents(), IsNear(Vector3(1.5f, 0.5f, 0.5f)));
    EXPECT_THAT(ball.Colliders()[0]->WorldShape().LocalExtents(), IsNear(Vector3(0.5f)));
    EXPECT_THAT(other.Colliders()[0]->WorldShape().LocalExtents(), IsNear(Vector3(1)));
}

TEST_F(Bodies, TheRotationKeepsItsSign) {
    Rigidbody& ball = Ball(kZero);
    // A quaternion and its negative describe the same turn, so only the sign of the dot product
    // tells them apart. Code that blends rotations can notice a flip.
    const Quaternion negative = -Euler(0, 40, 0);
    ball.SetRotation(negative);
    Step(5);
    EXPECT_NEAR(Dot(ball.Rotation(), negative), 1, 1e-4);
    ball.GetTransform().SetRotation(-negative);
    Step(5);
    EXPECT_NEAR(Dot(ball.Rotation(), negative), -1, 1e-4);
}

TEST_F(Bodies, AnInterpolatedTransformMovesEvenlyBetweenSteps) {
    // Shorter than a step, so most frames run no step. Without interpolation the transform would
    // then stand still in some frames and jump 0.2 in others, instead of moving 10 * 0.007 = 0.07
    // in each.
    engine.frameSeconds = 0.007f;
    Rigidbody& ball = Ball(kZero, false);
    ball.SetInterpolation(RigidbodyInterpolation::Interpolate);
    ball.SetVelocity({10, 0, 0});
    // These frames let a few steps pass first, so that there are two poses to blend between.
    engine.RunFrames(10);
    for (int frame = 0; frame < 10; ++frame) {
        const float before = ball.GetTransform().Position().x;
        engine.RunFrame();
        EXPECT_NEAR(ball.GetTransform().Position().x - before, 0.07, 0.001);
    }
}

TEST_F(Bodies, ContinuousDetectionStopsABulletAtAThinWall) {
    Box({10.13f, 0, 0}, {0.02f, 10, 10});
    Rigidbody& bullet = Ball(kZero, false);
    bullet.GetComponent<SphereCollider>()->SetRadius(0.03f);
    bullet.SetCollisionDetection(CollisionDetection::Continuous);
    // At 190 * 0.02 = 3.8 a step the bullet would stand at 7.6 and then 11.4, past a wall 0.02
    // thick, without touching it.
    bullet.SetVelocity({190, 0, 0});
    Step(10);
    EXPECT_LT(bullet.Position().x, 10.13);
}

TEST_F(Bodies, ABouncyMaterialBounces) {
    Floor();
    Rigidbody& ball = Ball({0, 1, 0}, false);
    auto& rubber = New<PhysicsMaterial>();
    rubber.bounciness = 0.5f;
    ball.GetComponent<Collider>()->SetMaterial(&rubber);
    ball.SetVelocity({0, -10, 0});
    Step(10);
    // Half of the 10 comes back. Without gravity the speed does not change after the bounce.
    EXPECT_NEAR(ball.Velocity().y, 5, 0.5);
}

TEST_F(Bodies, AFastBodyFarAwayLeavesTheCalmOnesAsTheyWere) {
    const auto rollWith = [&](std::optional<Vector3> fastVelocity) {
        // Restarting and rebuilding the same scene makes two runs comparable; the fast ball is
        // added last, after the calm one.
        engine.Restart();
        Floor();
        Rigidbody& ball = Ball({0, 0.6f, 0});
        ball.SetVelocity({2, 0, 1});
        if (fastVelocity) Ball({60, 20, 0}, false).SetVelocity(*fastVelocity);
        Step(40);
        return ball.GetPose();
    };
    const Pose alone = rollWith(std::nullopt);
    EXPECT_GT(alone.position.x, 1);
    // The poses must be exactly equal, so the extra work for the fast ball may not change how the
    // calm one is stepped.
    EXPECT_EQ(rollWith(Vector3(0, 0, 150)), alone);
}

TEST_F(Bodies, AFastBodyMovesWhatItMeetsWithinAStep) {
    Floor();
    Rigidbody& calm = Ball({3, 0.5f, 0});
    Rigidbody& fast = Ball({0, 0.5f, 0});
    fast.SetVelocity({120, 0, 0});
    // The surfaces are 2 apart and the fast ball covers 120 * 0.02 = 2.4, so the meeting falls
    // inside this single step.
    Step();
    EXPECT_LT(fast.Velocity().x, 100);
    EXPECT_GT(calm.Velocity().x, 20);
}

}  // namespace
}  // namespace Varkel
