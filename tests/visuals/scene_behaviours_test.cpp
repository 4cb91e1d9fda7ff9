/*
 * Exercises a stack that draws bodies into slots, the spinning behaviours and a list of weapon
 * templates. A body added to the stack becomes kinematic, is blended from its own motion into its
 * slot over collectAnimTime, and ends as a child of the stack. The stack switches itself off once
 * nothing is left to move and on again when a body is added. The checks therefore depend on how
 * much engine time has passed since the add.
 */
#include "platform/physics3d/rigidbody.h"
#include "platform/scene/time.h"
#include "support/test_engine.h"
#include "visuals/scene/object_stack.h"
#include "visuals/scene/rotate.h"
#include "visuals/scene/weapon_prefabs.h"

namespace Varkel {
namespace {

using Kelvast::ObjectStack;

// Without gravity a ball moves only by the velocity it is given, which keeps the expected flight
// path simple.
constexpr const char* kBall = R"({ "body": { "useGravity": false }, "sphereCollider": { "radius": 0.2 } })";

struct Stack : testing::Test {
    Stack() {
        // With a flight of one second, the elapsed seconds equal the blended fraction.
        stack.collectAnimTime = 1;
        stack.GetTransform().SetPosition({0, 0, 10});
    }

    Rigidbody& Ball(Vector3 position, Vector3 velocity = kZero) {
        auto& body = engine.Spawn<Rigidbody>(kBall, position);
        body.SetVelocity(velocity);
        return body;
    }

    TestEngine engine;
    ObjectStack& stack = engine.Add<ObjectStack>();
};

TEST_F(Stack, SlotsAreStaggeredRowsInItsYZPlane) {
    EXPECT_THAT(stack.GetPosition(3), IsNear({0, 2.1f, 0}));
    // Ten slots make a row, 0.7 apart. Slot 10 opens the second row, shifted by half a gap (0.35)
    // and 0.7 * sqrt(3) / 2 = 0.606 along z. Slot 21 is in the third row, which is not shifted.
    EXPECT_THAT(stack.GetPosition(10), IsNear({0, 0.35f, 0.606218f}));
    EXPECT_THAT(stack.GetPosition(21), IsNear({0, 0.7f, 1.212436f}));
}

TEST_F(Stack, BodiesFlyOnTheirMomentumIntoTheirSlotsAndAreKeptThere) {
    Rigidbody& first = Ball({0, 0, 0}, {0, 0, 5});
    Rigidbody& second = Ball({2, 0, 0});
    stack.AddObject(first);
    stack.AddObject(second);
    EXPECT_TRUE(first.IsKinematic());
    EXPECT_EQ(stack.ItemCount(), 2);
    const float start = Time::PhysicsNow();
    // The small margin keeps rounding in the summed step times from costing one step more.
    ASSERT_TRUE(engine.RunUntil([&] { return Time::PhysicsNow() >= start + 0.5f - 1e-4f; }));
    // Halfway between the slot (0, 0, 10) and 2.5 units on from where it started.
    EXPECT_THAT(first.Position(), IsNear({0, 0, 6.25f}, 0.01f));
    // This ball was at rest, so it is simply midway between (2, 0, 0) and its slot at (0, 0.7,
    // 10).
    EXPECT_THAT(second.Position(), IsNear({1, 0.35f, 5}, 0.01f));
    EXPECT_EQ(stack.CollectedCount(), 0);

    engine.RunSeconds(1.2f);
    EXPECT_THAT(first.Position(), IsNear({0, 0, 10}));
    EXPECT_THAT(second.Position(), IsNear({0, 0.7f, 10}));
    EXPECT_EQ(&first.GetTransform().Parent()->GetSceneObject(), &stack.GetSceneObject());
    EXPECT_EQ(stack.CollectedCount(), 1);
    EXPECT_FALSE(stack.Enabled()) << "nothing left to move";

    stack.AddObject(Ball({0, 5, 0}));
    EXPECT_TRUE(stack.Enabled());
    // Clears while a ball is still in flight. The count drops at once, but the stack switches
    // itself off only when the engine next runs.
    stack.Clear();
    EXPECT_EQ(stack.ItemCount(), 0);
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(stack.Enabled());
}

TEST_F(Stack, TurnsTheBodiesIntoItsRotation) {
    stack.objectRotation = {0, 90, 0};
    stack.GetTransform().SetRotation(Euler(0, 0, 90));
    Rigidbody& ball = Ball({0, 0, 0});
    stack.AddObject(ball);
    engine.RunSeconds(1.5f);
    // The order matters: the body's own rotation is applied first, then the stack's turn on top of
    // it.
    EXPECT_THAT(ball.Rotation(), IsTurnedLike(Euler(0, 0, 90) * Euler(0, 90, 0), 0.1f));
    EXPECT_EQ(ObjectStack::ToObjectNonAlloc(3).type(), typeid(int));
    // The same address twice means the boxed number is kept and handed out again, not made anew.
    EXPECT_EQ(&ObjectStack::ToObjectNonAlloc(0), &ObjectStack::ToObjectNonAlloc(0)) << "boxed once";
}

TEST(Spinners, TurnAboutTheWorldUpOrTheirOwnAxes) {
    TestEngine engine;
    auto& rotate = engine.Add<Rotate>();
    rotate.GetTransform().SetEulerAngles({0, 10, 0});
    auto& self = engine.Add<RotateAroundYourself>();
    self.GetTransform().SetRotation(Euler(90, 0, 0));
    engine.RunSeconds(0.25f);
    // Starting at 10 degrees and turning 100 per second, it stands near 35 after a quarter second.
    EXPECT_NEAR(rotate.GetTransform().EulerAngles().y, 10 + 100 * Time::Now(), 0.5f);
    EXPECT_NEAR(rotate.angle.y, rotate.GetTransform().EulerAngles().y, 0.01f);
    // A quarter turn about its own y, which the 90 degrees about x has laid along the world's -z.
    EXPECT_THAT(self.GetTransform().Rotation() * kRight, IsNear({0, 1, 0}, 0.1f));

    auto& test = engine.Spawn<RotationTest>(R"({ "components": { "RotationTest": { "testObject": "Body",
        "rotationApplyObject": "Copy", "angularVelocity": [0, 90, 0] } },
        "children": { "Body": { "body": { "useGravity": false } }, "Copy": {} } })");
    engine.RunSeconds(1);
    // The copy has no body of its own, so it can match only by being given the other's rotation; 2
    // degrees allow for a step of lag.
    EXPECT_THAT(test.rotationApplyObject->Rotation(), IsTurnedLike(test.testObject->Rotation(), 2));

    auto& blank = engine.Add<WeaponPrefabs>();
    // A fresh list already holds one slot, and that slot is empty.
    EXPECT_EQ(blank.weapons.size(), 1u);
    EXPECT_EQ(blank.Item(0), nullptr);
    auto& list = engine.Spawn<WeaponPrefabs>("templates/visuals/enemy_weapons");
    ASSERT_EQ(list.weapons.size(), 3u);
    EXPECT_NE(list.Item(2), nullptr);
    EXPECT_THROW(list.Item(3), std::out_of_range);
}

}  // namespace
}  // namespace Varkel
