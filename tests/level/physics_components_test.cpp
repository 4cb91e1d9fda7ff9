/*
 * Runs small physics levels for a few steps or seconds and checks where zones, joints, body
 * operations and a spawner leave the bodies. Levels come from samples, from samples with JSON
 * changes laid over them, or from JSON written in the test. Links in the JSON carry numbered
 * outputs of one component to numbered inputs of another, so the inputs a probe recorded show
 * which outputs fired and in what order. Send drives an input by hand instead.
 */
#include "level/components/bodies/rigidbody_2d_instantiater_component.h"
#include "level/components/colliders/collider_2d_shape.h"
#include "level/components/joints/joint_component_data.h"
#include "level/serialization/basic_physical_2d_state.h"
#include "platform/physics2d/joint_2d.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/rigidbody.h"
#include "support/near.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A sample level with a probe, and with `changes` laid over its components.
std::string Sample(std::string_view name, std::string_view changes) {
    // `changes` follows a comma, so it must hold at least one member and no outer braces. Its own
    // braces stay single, because it is an argument and not part of the format.
    return fmt::format(R"({{ "extends": "samples/level/{}", "components": {{ "probe": {{ "kind": "Probe" }}, {} }} }})",
                       name, changes);
}

Vector3 PlaceOf(const TestLevel& level, std::string_view name) {
    return level.Get<Transform>(name).Position();
}

TEST(Zones, ReportTheBodyThatPassesAndHoldWhatLandsOnThem) {
    TestLevel level(
        Sample("zones", R"("gate": { "links": ["0 -> probe", "1 -> probe:1"] }, "floor": { "links": ["0 -> probe:2"] },
        "probe3D": { "kind": "Probe" }, "gate3D": { "links": ["0 -> probe3D", "1 -> probe3D:1"] }, "floor3D": { "links": ["0 -> probe3D:2"] })"));
    level.RunSeconds(2);
    // The gate's outputs 0 and 1 arrive as 0 and 1, and the floor's output 0 as 2: the body
    // enters, leaves and lands, once each.
    EXPECT_THAT(level.Probe().inputs, ElementsAre(0, 1, 2));
    EXPECT_THAT(level.Probe("probe3D").inputs, ElementsAre(0, 1, 2));
    EXPECT_THAT(level.Probe().values, testing::Each(Value(level.Get<Rigidbody2D>("crate"))));
    EXPECT_THAT(level.Probe("probe3D").values, testing::Each(Value(level.Get<Rigidbody>("ball"))));
    EXPECT_THAT(PlaceOf(level, "crate"), IsNear({-4, 0.5f, 0}, 0.05f));
    EXPECT_THAT(PlaceOf(level, "ball"), IsNear({4, 0.5f, 0}, 0.05f));
    EXPECT_LT(PlaceOf(level, "ghost").y, -5) << "it fell through the shelf";
}

// With None each contact counts, and the second entry comes before the first exit: 0, 0, 1, 1.
// CumulativeEnterExit fires only for the first body in and the last one out: 0, 1. The layer mask
// gives 0, 1 as well, but because only the second body is on Character.
TEST(Zones, FilterAndCountContactsAlikeInBothDimensions) {
    // Two bodies fall through a tall zone, the second entering before the first has left.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"("activation": "None")", {0, 0, 1, 1}},
        {R"("activation": "CumulativeEnterExit")", {0, 1}},
        {R"("mode": "AcceptTrigger")", {}},
        {R"("layerMask": ["Character"])", {0, 1}},
        {R"("disabled": true)", {}},
    };
    const std::pair<const char*, const char*> dimensions[] = {
        {"crate", R"("kind": "Collider", "shape": { "shape": "Rectangle", "points": [[0, 0], [4, 4]] })"},
        {"ball", R"("kind": "Collider3D", "shape": { "points": [[0, 0, 0], [4, 4, 4]] })"},
    };
    for (const auto& [body, zone] : dimensions) {
        const auto fired = [&](std::string_view rule) {
            TestLevel level(fmt::format(
                R"({{ "probe": {{ "kind": "Probe" }}, "zone": {{ {0}, {1}, "links": ["0 -> probe", "1 -> probe:1"] }},
                "first": {{ "template": "samples/level/parts/{2}", "position": [0, 3, 0] }},
                "second": {{ "template": "samples/level/parts/{2}", "position": [0, 5, 0], "layer": "Character" }} }})",
                zone, rule, body));
            level.RunSeconds(2);
            return level.Probe().inputs;
        };
        for (const auto& [rule, expected] : cases) EXPECT_THAT(fired(rule), ElementsAreArray(expected)) << body << rule;
        // Firing disables the zone, which counts as leaving it only in 2D.
        const bool is2D = std::string_view(body) == "crate";
        // The first entry gives 0, and in 2D the disabling adds 1. The second body adds nothing,
        // as the zone is off by then.
        EXPECT_EQ(fired(R"("activation": "OneTime")"), (is2D ? std::vector{0, 1} : std::vector{0})) << body;
    }
}

TEST(Zones, WithoutAShapeListenToTheLinkedBodiesAndOthersTakeTheDefaultLayer) {
    TestLevel level(
        R"({ "extends": "samples/level/zones", "gameSetup": { "defaultTriggerType": "IgnoreRaycast" }, "components": {
        "probe": { "kind": "Probe" },
        "ear": { "kind": "Collider", "shape": { "shape": "None" }, "links": ["2 -> crate:4", "0 -> probe:2"] },
        "ear3D": { "kind": "Collider3D", "shape": { "shape": "None" }, "links": ["2 -> ball:1", "0 -> probe:3"] } } })");
    level.Send("ear", 2, 8.f);
    level.RunSeconds(2);
    EXPECT_THAT(level.Probe().inputs, testing::UnorderedElementsAre(2, 3));
    EXPECT_EQ(Scene::FindByName("trigger3D")->GetLayer(), 2);
}

TEST(ColliderShape, KeepsThePointsItNeedsAndBoundsThem) {
    Collider2DShape shape{.points = {{1, 1}, {4, 2}, {0, 5}, {2, -1}}};
    shape.EnsureData();
    EXPECT_EQ(shape.CalculateBounds(), Bounds::FromMinMax({0, -1, 0}, {4, 5, 0}));
    shape.shape = Collider2DShape::Shape::Circle;
    shape.EnsureData();
    EXPECT_EQ(shape.points.size(), 2);
    // The bounds are centred on the first point, (1, 1), and reach 4 each way. That is not the
    // distance to the second point, which is about 3.16, so the second point does not lie on the
    // rim.
    EXPECT_EQ(shape.CalculateBounds(), Bounds::FromMinMax({-3, -3, 0}, {5, 5, 0}));
}

TEST(Joints, HoldBodiesToTheWorldAtTheComponentsPosition) {
    TestLevel level("samples/level/joints");
    level.RunSeconds(3);
    EXPECT_THAT(PlaceOf(level, "wheel"), IsNear({-6, 0, 0}, 0.01f));
    EXPECT_THAT(PlaceOf(level, "piston"), IsNear({-3, -2, 0}, 0.02f));
    // A spring that swings f times a second sags by g / (2 * pi * f)^2 whatever the mass. With f =
    // 1 that is about 0.248.
    EXPECT_THAT(PlaceOf(level, "weight"), IsNear({0, -9.81f / (4 * kPi * kPi), 0}, 0.02f));
    EXPECT_THAT(PlaceOf(level, "sign"), IsNear({3, 1, 0}, 0.01f));
    EXPECT_THAT(PlaceOf(level, "load"), IsNear({6, 0, 0}, 0.01f));

    const auto& wheel = level.Get<Rigidbody2D>("wheel");
    EXPECT_NEAR(wheel.AngularVelocity(), 45, 0.5);
    level.Send("axle", 10, -90.f);
    level.RunSteps(5);
    EXPECT_NEAR(wheel.AngularVelocity(), -90, 0.5);
}

TEST(Joints, BreakUnderTooMuchWeight) {
    TestLevel level(
        Sample("joints", R"("rig": { "massMultiplayer": 3, "links": ["0 -> probe"] }, "spring": { "breakForce": 5 })"));
    level.RunSeconds(2);
    ASSERT_EQ(level.Probe().values.size(), 1);
    EXPECT_THAT(level.Probe().values[0].AsVector(), IsNear({6, 0.5f, 0}, 0.02f));
    EXPECT_LT(PlaceOf(level, "load").y, -5);
    EXPECT_EQ(level.Get<JointComponentData>("spring").Joint(), nullptr);
}

TEST(BodyOperations, SteerABodyWhoseStateCanBePutBack) {
    TestLevel level("samples/level/logic");
    level.RunSteps(1);
    auto& paddle = level.Get<Rigidbody2D>("paddle");
    level.Send("hand", 2, kUp);
    level.Send("hand", 3, Vector3(1, 1, 9));
    // Taken after the move is asked for but before the step carries it out: the paddle is at (0,
    // 1), with the velocity that brings it to x = 1 in one step of 0.02 s, which is 50.
    const BasicPhysical2DState before(paddle);
    level.RunSteps(1);
    EXPECT_THAT(level.Send("hand", 1).AsVector(), IsNear({1, 1, 0}));

    level.Send("hand", 4, kZero);
    before.ApplyState(paddle);
    EXPECT_THAT(paddle.Position(), IsNear2({0, 1}));
    EXPECT_THAT(paddle.Velocity(), IsNear2({50, 0}));
}

// The pools alternate and maxCount holds for each of them: crate, platform, crate, platform. The
// fifth spawn is a crate again, and since two exist, the older one, `first`, is reused. Caching at
// the start must not change this.
TEST(Instantiater, TakesPoolsInTurnAndReusesTheOldestBody) {
    for (const char* cached : {"true", "false"}) {
        TestLevel level(fmt::format(
            R"({{ "cannon": {{ "kind": "Rigidbody2DInstantiater", "maxCount": 2, "cacheObjectsOnStart": {}, "position": [3, 0, 0],
            "spawnVelocity": [0, 5], "bodies": [{{ "body": "samples/level/parts/crate" }}, {{ "body": "samples/level/parts/platform" }}] }} }})",
            cached));
        auto& cannon = level.Get<Rigidbody2DInstantiaterComponent::Data>("cannon");
        Rigidbody2D& first = cannon.Spawn();
        level.RunSteps(10);
        // Ten steps are 0.2 s, so the crate rises by 5 * 0.2 less a fall of about 0.2, to roughly
        // 0.8.
        EXPECT_GT(first.Position().y, 0.5);
        EXPECT_TRUE(cannon.Spawn({20, 0}).IsKinematic());
        EXPECT_NE(&cannon.Spawn({30, 0}), &first);
        cannon.Spawn({40, 0});
        level.Send("cannon", 2, kLeft);
        level.Send("cannon", 0);
        // No step has run since the spawn, so these are the cannon's own position and the velocity
        // sent just before, in place of spawnVelocity.
        EXPECT_THAT(first.Position(), IsNear2({3, 0}));
        EXPECT_THAT(first.Velocity(), IsNear2({-1, 0}));
    }
}

}  // namespace
}  // namespace Varkel
