/*
 * Asks rays, casts, overlaps and closest-point queries about colliders whose places are known,
 * then tests mesh shapes and the character controller. Most queries run straight after a
 * transform, mesh or body has been changed, with no step between, so they also check that pending
 * changes reach the physics scene before it answers.
 */
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/mesh_collider.h"
#include "platform/physics3d/physics_fixture.h"
#include "platform/render/mesh.h"

namespace Varkel {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, EveryShapeIsFoundWhereItsTransformPutsIt) {
    for (const std::string shape : {R"("boxCollider": {"size": [2, 2, 2]})", R"("sphereCollider": {"radius": 1})",
                                    R"("capsuleCollider": {"direction": "Z"})"}) {
        SCOPED_TRACE(shape);
        // With the scale of 2 and the quarter turn, each of the three shapes reaches 2 units along
        // x, so from 8 to 12 once moved to x = 10. The capsule needs the turn to point its Z axis
        // along x.
        auto& collider = engine.Spawn<Collider>(R"({"scale": [2, 2, 2], "rotation": [0, 90, 0], )" + shape + "}");
        collider.GetTransform().SetPosition({10, 0, 0});
        const Ray ray(kZero, kRight);

        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, &collider);
        EXPECT_THAT(hit->point, IsNear({8, 0, 0}, 0.002f));
        EXPECT_THAT(hit->normal, IsNear(kLeft, 0.01f));
        EXPECT_FALSE(Physics::Raycast(ray, 7.9f));
        // A ray that starts inside a shape does not hit it.
        EXPECT_FALSE(Physics::Raycast({{9, 0, 0}, kRight}));
        // The distance is how far the centre travels: 8 - 1 = 7 for the sphere, and 8 - 0.5 = 7.5
        // for the box below.
        EXPECT_NEAR(Physics::SphereCast(ray, 1, 20).value().distance, 7, 0.002);
        EXPECT_NEAR(Physics::BoxCast(ray, Vector3(0.5f), kIdentity, 20).value().distance, 7.5, 0.002);
        EXPECT_THAT(collider.ClosestPoint(kZero), IsNear({8, 0, 0}, 0.002f));
        // A point inside the collider is its own closest point.
        EXPECT_THAT(collider.ClosestPoint({9, 0.2f, 0}), IsNear({9, 0.2f, 0}, 0.002f));
        EXPECT_EQ(Physics::OverlapSphere({7, 0, 0}, 1.05f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({7, 0, 0}, 0.95f).size(), 0u);
        // Turned by 45 degrees, the box reaches 0.8 * 1.414 = 1.13, to x = 8.13. Unturned it would
        // end at 7.8 and miss.
        EXPECT_EQ(Physics::OverlapBox({{7, 0, 0}, Euler(0, 45, 0)}, Vector3(0.8f)).size(), 1u);
        // This also clears the way for the next shape, which takes the same place.
        collider.GetSceneObject().SetActive(false);
        EXPECT_FALSE(Physics::Raycast(ray));
    }
}

TEST_F(Queries, MasksTriggersAndOrder) {
    // Created out of order along the ray, so that results sorted by distance can't be mistaken for
    // order of creation.
    BoxCollider &ground = Box({9, 0, 0}), &trigger = Box({3, 0, 0}), &solid = Box({6, 0, 0});
    ground.GetSceneObject().SetLayer(Layers::Find("Ground"));
    trigger.SetTrigger(true);
    const Ray ray(kZero, kRight);
    EXPECT_EQ(Physics::Raycast(ray).value().collider, &trigger);
    EXPECT_EQ(Physics::Raycast(ray, 20, kAllLayers, QueryTriggers::Ignore).value().collider, &solid);
    EXPECT_EQ(Physics::Raycast(ray, 20, Layers::Mask({"Ground"})).value().collider, &ground);
    EXPECT_EQ(Physics::RaycastAll(ray).at(2).collider, &ground);

    const Ray between({4.5f, 0, 0}, kRight);
    // From 4.5 a radius of 2 spans 2.5 to 6.5, which already touches the trigger and the solid
    // box. SphereCastAll reports such overlaps at the start, while the single SphereCast below
    // passes over them and finds the ground.
    EXPECT_EQ(Physics::SphereCastAll(between, 2, 0).size(), 2u);
    EXPECT_EQ(Physics::SphereCastAll(between, 2, 9).size(), 3u);
    EXPECT_EQ(Physics::SphereCast(between, 2, 9).value().collider, &ground);
}

TEST_F(Queries, AMeshIsHollowUntilItIsConvexOrDynamicAndFollowsItsChanges) {
    Mesh& trough = New<Mesh>();
    // A V-shaped trough along z whose height is the distance from x = 0, so 1 at x = 1.
    trough.vertices = {{-4, 4, -4}, {-4, 4, 4}, {0, 0, -4}, {0, 0, 4}, {4, 4, -4}, {4, 4, 4}};
    trough.SetTriangles(std::array{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
    auto& collider = engine.Add<MeshCollider>();
    collider.SetMesh(&trough);
    const auto height = [] { return Physics::Raycast({{1, 20, 0}, kDown}).value().point.y; };
    EXPECT_NEAR(height(), 1, 0.001);
    // The triangles are hit from above but not from below.
    EXPECT_FALSE(Physics::Raycast({{1, -20, 0}, kUp}));

    Rigidbody& ball = Ball({-2, 6, 0});
    Step(300);
    // A ball of radius 0.5 between two slopes of 45 degrees rests with its centre 0.5 * 1.414 =
    // 0.707 up. Its z is ignored, as it may roll along the trough.
    EXPECT_THAT(WithZ(ball.Position(), 0), IsNear({0, 0.707f, 0}, 0.05f));
    ball.GetSceneObject().DestroyImmediate();

    for (Vector3& vertex : trough.vertices) vertex.y *= 2;
    // The vertices were edited in place, so the mesh has to be told before the collider uses them.
    trough.MarkChanged();
    EXPECT_NEAR(height(), 2, 0.001);
    // Mirroring reverses the winding of the triangles, yet they must still be hit from above.
    collider.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_NEAR(height(), 2, 0.001);

    auto& body = collider.GetSceneObject().AddComponent<Rigidbody>();
    // On a dynamic body the mesh becomes its convex hull, closed across the rims, which now lie at
    // 4 * 2 = 8.
    EXPECT_NEAR(height(), 8, 0.02);
    body.SetKinematic(true);
    EXPECT_NEAR(height(), 2, 0.001);
    collider.SetConvex(true);
    EXPECT_NEAR(height(), 8, 0.02);
}

TEST_F(Queries, AControllerSlidesAlongFloorAndWall) {
    Floor();
    Box({3.5f, 0, 0}, {1, 20, 100});
    auto& controller = engine.Add<CharacterController>();
    controller.GetTransform().SetPosition({0, 3, 0});
    controller.Move({0, -1, 0});
    // The controller's middle is at 2 and its foot at 1, still clear of the floor.
    EXPECT_FALSE(controller.IsGrounded());
    for (int i = 0; i < 20; ++i, Step()) controller.Move({0.3f, -0.3f, 0.2f});
    // The wall's face is at x = 3, and a radius of 0.5 stops the controller at 2.5. Along z
    // nothing is in the way: 20 * 0.2 = 4.
    EXPECT_THAT(controller.GetTransform().Position(), IsNear({2.5f, 1, 4}, 0.02f));
    // Velocity is the distance really covered, 0.2 / 0.02 = 10 along z, with nothing for the
    // blocked directions.
    EXPECT_THAT(controller.Velocity(), IsNear({0, 0, 10}, 0.1f));
    EXPECT_TRUE(controller.IsGrounded());
}

}  // namespace
}  // namespace Varkel
