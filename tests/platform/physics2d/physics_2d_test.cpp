/*
 * Lets 2D bodies, joints and triggers run for a set time and compares where they end up, and what
 * callbacks and queries report, with values worked out by hand. Most tests put a body above a
 * floor whose top is at y = 0, where a resting ball or capsule has its centre at 0.5. A Recorder
 * added to the body's object before the run keeps the callbacks for checking afterwards.
 */
#include "platform/physics2d/physics_2d.h"

#include "platform/physics2d/colliders_2d.h"
#include "platform/physics2d/joint_2d.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

// Triggers and joint breaks share one list so that their order can be checked. Collisions are
// copied whole, so their contacts can be read after the callback has returned.
struct Recorder : Behaviour {
    void OnTriggerEnter2D(Collider2D&) override { events.push_back("enter"); }
    void OnTriggerExit2D(Collider2D&) override { events.push_back("exit"); }
    void OnCollisionEnter2D(const Collision2D& collision) override { hits.push_back(collision); }
    void OnJointBreak2D(Joint2D&) override { events.push_back("break"); }

    std::vector<std::string> events;
    std::vector<Collision2D> hits;
};

struct World2DTest : testing::Test {
    Rigidbody2D& Ball(Vector2 position) {
        return engine.Spawn<Rigidbody2D>(
            R"({ "components": { "Rigidbody2D": { "mass": 2 }, "CircleCollider2D": {} } })", Vector3(position, 0));
    }

    /// Its top is at y = 0.
    Collider2D& Floor() {
        // The offset lowers a box one unit high by half its height; the scale makes it reach from
        // x = -10 to 10.
        return engine.Spawn<Collider2D>(
            R"({ "scale": [20, 1, 1], "components": { "BoxCollider2D": { "offset": [0, -0.5] } } })");
    }

    TestEngine engine;
};

TEST_F(World2DTest, ABodyLandsReportsItAndFiltersItsContacts) {
    Collider2D& floor = Floor();
    Rigidbody2D& ball = Ball({8, 3});
    auto& recorder = ball.GetSceneObject().AddComponent<Recorder>();
    engine.RunSeconds(2);

    EXPECT_THAT(ball.GetTransform().Position(), IsNear({8, 0.5f, 0}, 0.02f));
    ASSERT_EQ(recorder.hits.size(), 1u);
    EXPECT_EQ(recorder.hits[0].collider.Get(), &floor);
    EXPECT_THAT(recorder.hits[0].contacts.at(0).normal, IsNear2({0, 1}));

    // The floor's normal (0, 1) stands at 90 degrees, within 45 to 135, so turning the range
    // inside out must reject the same contact.
    ContactFilter2D ground{.useNormalAngle = true, .minNormalAngle = 45, .maxNormalAngle = 135};
    EXPECT_TRUE(ball.IsTouching(ground));
    ground.useOutsideNormalAngle = true;
    EXPECT_FALSE(ball.IsTouching(ground));
    EXPECT_FALSE(ball.IsTouching({.layerMask = 2}));

    // The impulse acts at once, without a step: 6 / mass 2 = 3.
    ball.AddForce({6, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(ball.Velocity().x, 3);
    // Ignoring the pair must end a contact that already exists. Rolling off the floor's end at x =
    // 10 instead would take two thirds of the second and leave too little time to fall to -3.
    Physics2D::IgnoreCollision(floor, *ball.GetComponent<Collider2D>());
    engine.RunSeconds(1);
    EXPECT_LT(ball.Position().y, -3);
}

TEST_F(World2DTest, AOneWayShelfHoldsOnlyWhatComesDownOntoIt) {
    struct Case {
        const char* what;
        float shelfTurn;
        // A throw at 7.5 from 0.5 peaks at 0.5 + 7.5² / 19.62 ≈ 3.37, which puts the feet at 2.87,
        // still inside the shelf. At 10 the peak is about 5.6, well clear of it.
        Vector2 start, velocity;
        /// Without gravity, and so never at rest.
        bool floats;
        // Not used for a floating body, whose end is worked out from its start and velocity.
        Vector2 rest;
        int landings;
    };
    // The floor's top is at 0 and the shelf's sides are at y 2.8 and 3.2; the body stands 0.5 above what holds it.
    const Case cases[] = {
        {"falls onto it", 0, {0, 6}, {}, false, {0, 3.7f}, 1},
        {"thrown up through it", 0, {0, 0.5f}, {0, 10}, false, {0, 3.7f}, 1},
        {"thrown up hard", 0, {0, 0.5f}, {0, 16}, false, {0, 3.7f}, 1},
        // Its head clears the top and comes down on it while its feet are still inside.
        {"half-way up and back", 0, {0, 0.5f}, {0, 7.5f}, false, {0, 0.5f}, 0},
        {"across it, level", 0, {-4, 3}, {3, 0}, true, {}, 0},
        {"from below when turned over", 180, {0, 0.5f}, {0, 10}, false, {0, 0.5f}, 1},
    };
    for (const Case& test : cases) {
        // Also starts the physics clock anew, on which the expected end of the floating body
        // depends.
        engine.Restart();
        Floor();
        Collider2D& shelf = engine.Spawn<Collider2D>(
            R"({ "scale": [4, 0.4, 1], "components": { "BoxCollider2D": { "oneWay": true } } })", Vector3(0, 3, 0));
        // Half a turn leaves the box's outline the same and reverses only the side that holds.
        shelf.GetTransform().SetEulerAngles({0, 0, test.shelfTurn});
        Rigidbody2D& body = engine.Spawn<Rigidbody2D>(
            R"({ "components": { "Rigidbody2D": { "mass": 2, "constraints": "FreezeRotation" },
                                 "CapsuleCollider2D": {} } })",
            Vector3(test.start, 0));
        body.SetGravityScale(test.floats ? 0 : 1);
        body.SetVelocity(test.velocity);
        auto& recorder = body.GetSceneObject().AddComponent<Recorder>();

        // Only a contact that holds the body up is reported.
        const Vector2 shelfUp = test.shelfTurn == 0 ? Vector2(0, 1) : Vector2(0, -1);
        // Summed over every frame, since a wrong contact may last for one frame and leave no trace
        // in the final position.
        int otherContacts = 0;
        for (int frame = 0; frame < 300; ++frame) {
            engine.RunFrame();
            std::array<ContactPoint2D, 8> contacts;
            const int count = body.GetContacts({}, contacts);
            otherContacts +=
                static_cast<int>(std::ranges::count_if(std::span(contacts).first(count), [&](auto& contact) {
                    return contact.collider == &shelf && Distance(contact.normal, shelfUp) > 1e-3f;
                }));
        }
        EXPECT_EQ(otherContacts, 0) << test.what;
        const Vector2 end = test.floats ? test.start + test.velocity * Time::PhysicsNow() : test.rest;
        EXPECT_THAT(body.Position(), IsNear2(end, 0.03f)) << test.what;
        const auto landings =
            std::ranges::count_if(recorder.hits, [&](const Collision2D& hit) { return hit.collider == &shelf; });
        EXPECT_EQ(landings, test.landings) << test.what;
    }
}

TEST_F(World2DTest, AnyOutlineHoldsABodyWhereItShould) {
    // A hollow outline whose inner floor is at y = 0. Its convex hull would be solid up to y = 4,
    // above the ball's start at y = 2.
    const std::vector<Vector2> cup{{-3, -1}, {3, -1}, {3, 4}, {2, 4}, {2, 0}, {-2, 0}, {-2, 4}, {-3, 4}};
    // The top edge is cut into 200 pieces of 0.05, making 203 points in all.
    std::vector<Vector2> manyCorners{{5, -1}, {-5, -1}};
    for (int i = 0; i <= 200; ++i) manyCorners.emplace_back(-5 + i * 0.05f, 0);
    // The cup comes in both winding orders; the last outline is a flat line with a doubled point
    // and encloses no area.
    const std::vector<Vector2> outlines[] = {
        cup, {cup.rbegin(), cup.rend()}, manyCorners, {{-2, 0}, {0, 0}, {0, 0}, {2, 0}}};
    for (const auto& outline : outlines) {
        engine.Restart();
        engine.Add<PolygonCollider2D>().SetPoints(outline);
        // An outline with coinciding and NaN points must not disturb the valid one beside it.
        engine.Add<PolygonCollider2D>().SetPoints({{9, 9}, {9, 9}, {kNaN, 0}});
        Rigidbody2D& ball = Ball({0.3f, 2});
        engine.RunSeconds(2);
        EXPECT_NEAR(ball.Position().y, 0.5f, 0.03f) << outline.size();
    }
}

TEST_F(World2DTest, AKinematicBodyMovedByItsTransformRaisesAStaticTrigger) {
    Floor().SetIsTrigger(true);
    Rigidbody2D& ball = Ball({0, 3});
    ball.SetBodyType(RigidbodyType2D::Kinematic);
    auto& recorder = ball.GetSceneObject().AddComponent<Recorder>();
    // At 0 and at -0.5 the ball overlaps the floor, so going deeper raises no second enter; 3 is
    // clear of it.
    for (const float height : {3.f, 0.f, -0.5f, 3.f, 0.f}) {
        ball.GetTransform().SetPosition({0, height, 0});
        engine.RunFrames(3);
    }
    EXPECT_THAT(recorder.events, ElementsAre("enter", "exit", "enter"));
}

TEST_F(World2DTest, FrozenAndUnsimulatedBodiesStay) {
    Rigidbody2D &frozen = Ball({0, 0}), &unsimulated = Ball({0, 0});
    // Freezing y cancels both gravity and the upward 5, while x still travels 2 in the second. The
    // other ball starts in the same place but must not push this one.
    frozen.SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    frozen.SetVelocity({2, 5});
    unsimulated.SetSimulated(false);
    engine.RunSeconds(1);
    EXPECT_THAT(frozen.Position(), IsNear2({2, 0}));
    EXPECT_THAT(unsimulated.Position(), IsNear2({0, 0}));
}

TEST_F(World2DTest, JointsDriveLimitCarryAndBreak) {
    // None of the joints is given a second body, so each holds its ball to the world.
    Rigidbody2D &wheel = Ball({0, 0}), &piston = Ball({5, 0}), &weight = Ball({10, 0}), &bob = Ball({15, 0});
    auto& hinge = wheel.GetSceneObject().AddComponent<HingeJoint2D>();
    hinge.SetUseMotor(true);
    // 45 degrees a second for 2 seconds gives the 90 expected below.
    hinge.SetMotor({.motorSpeed = 45});
    auto& slider = piston.GetSceneObject().AddComponent<SliderJoint2D>();
    // At 90 degrees the axis points up, so gravity pulls the piston to the lower limit, -1.
    slider.SetAngle(90);
    slider.SetUseLimits(true);
    slider.SetLimits({-1, 2});
    // Held as a Ref because the joint is destroyed when it breaks, and the Ref then tests false.
    const Ref weld = weight.GetSceneObject().AddComponent<FixedJoint2D>();
    auto& spring = bob.GetSceneObject().AddComponent<SpringJoint2D>();
    spring.SetDampingRatio(1);
    engine.RunSeconds(2);

    EXPECT_NEAR(wheel.GetTransform().EulerAngles().z, 90, 0.5f);
    EXPECT_THAT(piston.Position(), IsNear2({5, -1}, 0.02f));
    // A spring of 1 Hz sags by g / (2π)² ≈ 0.25, whatever the mass. Critical damping lets it
    // settle within the run.
    EXPECT_NEAR(bob.Position().y, -9.81f / (4 * kPi * kPi), 0.02f);
    EXPECT_NEAR(weld->GetReactionForce().y, 2 * 9.81f, 0.01f);

    auto& recorder = weight.GetSceneObject().AddComponent<Recorder>();
    // Just below the load of 2 × 9.81 = 19.62 that the weld carries, so it gives way.
    weld->SetBreakForce(19);
    engine.RunSeconds(1);
    EXPECT_THAT(recorder.events, ElementsAre("break"));
    EXPECT_FALSE(weld);
    EXPECT_LT(weight.Position().y, -4);
}

TEST_F(World2DTest, QueriesSeeNewCollidersNearestFirst) {
    Collider2D& floor = Floor();
    Ball({0, 2});
    std::array<RaycastHit2D, 4> hits;
    // No step has run since the spawns, so the query itself must pick up the new colliders. The
    // direction's length must not matter: the circle stops at 2.5 + 0.25 = 2.75, a distance of
    // 2.25 from y = 5.
    ASSERT_EQ(Physics2D::CircleCast({0, 5}, 0.25f, {0, -2}, 10, {}, hits), 2);
    EXPECT_NEAR(hits[0].distance, 2.25f, 0.02f);
    EXPECT_THAT(hits[1].point, IsNear2({0, 0}, 0.02f));
    EXPECT_THAT(hits[1].normal, IsNear2({0, 1}));

    std::array<Ref<Collider2D>, 1> found;
    // Both the ball and the floor are in reach, but the result is limited to what the array holds.
    EXPECT_EQ(Physics2D::OverlapCircle({0, 1}, 2, {}, found), 1);
    EXPECT_EQ(Physics2D::OverlapArea({3, 0.5f}, {4, 1}, {}, found), 0);
    EXPECT_THAT(floor.GetBounds().extents, IsNear({10, 0.5f, 0}));
}

}  // namespace
}  // namespace Varkel
