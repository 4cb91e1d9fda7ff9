/*
 * The movers sample is played for a fixed number of physics steps, and the tests compare where its
 * bodies end up and which outputs fired. Curve, pose, Bezier and 3D movers are covered. The table
 * tests build a fresh level for each mode with Movers, which changes one mover's fields and leads
 * its outputs 1 and 2 to a probe. The other tests steer movers by their inputs or take bodies from
 * a spawner.
 */
#include "level/components/movement/bezier_movement_component.h"
#include "level/components/spawners/multiple_prefab_spawner_component.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/physics3d/rigidbody.h"
#include "support/near.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// The movers sample, with more fields for one mover and its outputs 1 and 2 going to a probe.
struct Movers : TestLevel {
    // fields is followed by a comma in the JSON, so it must hold at least one field. bodyLink
    // names the body and the input by which the mover takes hold of it.
    Movers(std::string_view mover, std::string_view bodyLink, std::string_view fields)
        : TestLevel(
              fmt::format(R"({{ "extends": "samples/level/movers", "components": {{ "probe": {{ "kind": "Probe" }},
              "{}": {{ {}, "links": ["0 -> {}", "1 -> probe:1", "2 -> probe:2"] }} }} }})",
                          mover, fields, bodyLink)) {}

    Vector2 PlaceOf(std::string_view body) const { return Get<Rigidbody2D>(body).Position(); }
};

struct Case {
    const char* fields;
    Vector2 place;  ///< After one and a half times the length of the path.
    // The outputs heard by the probe, in order; an empty list means that none may fire.
    std::vector<int> outputs;
};

// One pass takes 50 steps.
constexpr int kOneAndAHalfPasses = 75;

TEST(CurveMover, EndsItsPathByItsMode) {
    // The path leads from (-8, 0) to (-5, 1). Loop is half way through its second pass at (-6.5,
    // 0.5), and ContinueFromEnd adds half a path to the end. Turned by 90 degrees, the way (3, 1)
    // becomes (-1, 3), which ends at (-9, 3).
    const Case cases[] = {
        {R"("mode": "Normal")", {-5, 1}, {1}},
        {R"("mode": "Loop")", {-6.5f, 0.5f}, {}},
        {R"("mode": "ContinueFromEnd")", {-3.5f, 1.5f}, {}},
        {R"("mode": "ResetOnFinish")", {-8, 0}, {1}},
        {R"("rotation": [0, 0, 90])", {-9, 3}, {1}},
    };
    for (const auto& [fields, place, outputs] : cases) {
        Movers level("stairs", "step:4", fields);
        level.RunSteps(kOneAndAHalfPasses);
        EXPECT_THAT(level.PlaceOf("step"), IsNear2(place, 0.01f)) << fields;
        EXPECT_THAT(level.Probe().inputs, ElementsAreArray(outputs)) << fields;
    }
}

TEST(CurveMover, ObeysInputsForTheSelectedBodyAndMayBeTurnedByItsOwnOutput) {
    TestLevel level(R"({ "extends": "samples/level/movers", "components": { "probe": { "kind": "Probe" },
        "other": { "template": "samples/level/parts/platform" },
        "stairs": { "poseCurve": { "hasAngle": true, "angle": { "keys": [[0, 0], [1, 100]], "linear": true } },
                    "links": ["0 -> other:4", "0 -> step:4", "1 -> stairs:1", "2 -> probe"] } } })");
    // Half a pass: both bodies are at the middle of the path, and the angle is at 50 of its 100
    // degrees.
    level.RunSteps(25);
    // Input 3 selects the body for the inputs that follow, with the fraction cut off: 0.9 means
    // "other" and 1.9 means "step". So input 2 halts "other" alone.
    level.Send("stairs", 3, 0.9f);
    level.Send("stairs", 2);
    level.Send("stairs", 3, 1.9f);
    // "step" needs 25 steps to the end, where output 1 turns it round through the mover's own
    // input 1, and 50 steps back. Output 2 then reports its index, 1.
    level.RunSteps(100);
    EXPECT_THAT(level.Get<Rigidbody2D>("other").Position(), IsNear2({-6.5f, 0.5f}, 0.01f));
    EXPECT_NEAR(level.Get<Rigidbody2D>("other").Rotation(), 50, 0.1);
    EXPECT_THAT(level.Get<Rigidbody2D>("step").Position(), IsNear2({-8, 0}, 0.01f));
    EXPECT_THAT(level.Probe().values, ElementsAre(1.f));
}

TEST(CurveMover, CarriesASpawnersObjectsEvenlySpread) {
    TestLevel level("samples/level/movers");
    level.RunSteps(26);
    // The first tray is expected at -2.5 and each further one 3 to the right, so the second is at
    // 0.5.
    float expected = -4 + 1.5f;
    for (const auto& tray : level.Get<MultiplePrefabSpawnerComponent::Data>("trays").objects) {
        EXPECT_THAT(tray.instance->GetTransform().Position(), IsNear({expected, -10, 0}, 0.1f));
        expected += 3;
    }
}

TEST(PoseMover, TravelsEasedChainsPosesAndJumps) {
    TestLevel level("samples/level/movers");
    const auto& lift = level.Get<Rigidbody2D>("lift");
    level.Send("floors", 0, 1.f);  // Too early: it has no bodies yet.
    level.RunSteps(2);
    // The early order has not been kept for later: the lift is still at its first pose.
    EXPECT_THAT(lift.Position(), IsNear2({0, -6}));

    level.Send("floors", 0, 1.f);
    // The way takes about 100 steps. Half of them bring the lift to the middle, and the next 60
    // leave some to spare for the end.
    level.RunSteps(50);
    EXPECT_THAT(lift.Position(), IsNear2({2, -6}, 0.01f));
    level.RunSteps(60);
    EXPECT_THAT(lift.Position(), IsNear2({4, -6}));
    EXPECT_NEAR(lift.Rotation(), 90, 0.01);

    level.Send("floors", 0, 2.f);
    level.RunSteps(150);
    EXPECT_THAT(lift.Position(), IsNear2({0, -5}, 0.05f)) << "half way on to the pose that follows";
    // Input 1 puts the lift at the pose within a few steps, where input 0 would travel there.
    level.Send("floors", 1, 1.f);
    level.RunSteps(10);
    EXPECT_THAT(lift.Position(), IsNear2({4, -6}));
    EXPECT_EQ(level.Send("floors", 10), 3.f);
}

TEST(BezierMover, EndsItsPathByItsMode) {
    // The path runs from (0, 6) to (4, 6). Unlike the curve mover, this one reports output 1 in
    // all four modes, and after ResetOnFinish it sets off again, so it is half way along like
    // Loop.
    const Case cases[] = {
        {R"("mode": "Normal")", {4, 6}, {1}},
        {R"("mode": "Loop")", {2, 6}, {1}},
        {R"("mode": "ContinueFromEnd")", {6, 6}, {1}},
        {R"("mode": "ResetOnFinish")", {2, 6}, {1}},
    };
    for (const auto& [fields, place, outputs] : cases) {
        Movers level("route", "shuttle:4", fields);
        level.RunSteps(kOneAndAHalfPasses);
        // The tolerance is much wider than for the curve mover.
        EXPECT_THAT(level.PlaceOf("shuttle"), IsNear2(place, 0.35f)) << fields;
        EXPECT_THAT(level.Probe().inputs, ElementsAreArray(outputs)) << fields;
    }
}

TEST(BezierMover, GathersSpeedTurnsItsBodyAndComesBack) {
    Movers level("route", "shuttle:4", R"("damping": 3, "applyRotation": true, "enableDebugButtons": true)");
    const auto& route = level.Get<IMovementModule>("route");
    level.RunSteps(51);
    EXPECT_NEAR(route.GetNormalizedTime(0), 1.5 / 6 / 2, 0.01) << "1.5 of an estimated 6, over two points";
    // Angles wrap round, so the difference is compared and not the number: -90 and 270 are the
    // same turn.
    EXPECT_NEAR(DeltaAngle(level.Get<Rigidbody2D>("shuttle").Rotation(), 270), 0, 0.1);

    level.Send("route", 7, -1.f);
    EXPECT_EQ(level.TakeErrors("Damping should be positive number!"), 1);
    // Infinity is accepted as a damping, while the negative value before it was refused with an
    // error.
    level.Send("route", 7, kInfinity);
    level.Send("route", 5);
    level.Send("route", 6, -2.f);
    level.RunSteps(40);
    EXPECT_THAT(level.PlaceOf("shuttle"), IsNear2({0, 6}, 0.35f));
    // back() needs at least one signal. The last one must be output 2, sent on the return to the
    // start with the body's index 0.
    EXPECT_EQ(level.Probe().inputs.back(), 2);
    EXPECT_EQ(level.Probe().values.back(), 0);
}

TEST(BezierMover, TakesBodiesFromASpawnerWithoutALinkOfItsOwn) {
    TestLevel level(R"({ "route": { "kind": "BezierMovement", "path": [[0, 0, 0], [4, 0, 0]] },
        "trays": { "kind": "MultiplePrefabSpawner", "prefabReferences": ["samples/level/parts/platform"], "objects": [{}],
                   "links": ["0 -> route:1024"] } })");
    level.RunSteps(2);
    // The route has no link of its own and complains once, yet the spawner's link to its input
    // 1024 still hands it the spawned body.
    EXPECT_EQ(level.TakeErrors("There is no rigidbody connected to the BezierMovementComponent"), 1);
    level.Send("route", 1);
    level.RunSeconds(3);
    // The object carries the last part of its template's path as its name.
    EXPECT_NEAR(Scene::FindByName("platform")->GetTransform().Position().x, 2, 0.1);
}

TEST(Mover3D, EndsItsPathByItsMode) {
    // The blade rises from 0 to 3. PingPongLoop is half way down where Loop is half way up, so
    // both stand at 1.5. Running backward, Loop reports output 2, while Normal is already at its
    // start and reports nothing.
    const Case cases[] = {
        {R"("mode": "Normal")", {6, 3}, {1}},
        {R"("mode": "Loop")", {6, 1.5f}, {1}},
        {R"("mode": "PingPongLoop")", {6, 1.5f}, {1}},
        {R"("mode": "ContinueFromEnd")", {6, 4.5f}, {}},
        {R"("mode": "ResetOnFinish")", {6, 0}, {}},
        {R"("mode": "Loop", "movementDirection": "Backward")", {6, 1.5f}, {2}},
        {R"("mode": "Normal", "movementDirection": "Backward")", {6, 0}, {}},
    };
    for (const auto& [fields, place, outputs] : cases) {
        Movers level("sweep", "blade:1", fields);
        level.RunSteps(kOneAndAHalfPasses);
        EXPECT_THAT(level.Get<Rigidbody>("blade").Position(), IsNear(ToVector3(place), 0.1f)) << fields;
        EXPECT_THAT(level.Probe().inputs, ElementsAreArray(outputs)) << fields;
    }
}

TEST(Mover3D, ComesBackHoweverOftenItWasSentForward) {
    Movers level("sweep", "blade:1", R"("mode": "Normal")");
    // Each order runs longer than a pass. Time spent waiting at the end must not pile up, or the
    // single way back would be too short to reach the start.
    for (int order = 0; order < 4; ++order) {
        level.Send("sweep", 0);
        level.RunSteps(kOneAndAHalfPasses);
    }
    level.Send("sweep", 1);
    level.RunSteps(kOneAndAHalfPasses);
    EXPECT_THAT(level.Get<Rigidbody>("blade").Position(), IsNear({6, 0, 0}));
}

TEST(Mover3D, OffsetsEachBodyAndSeeks) {
    TestLevel level(
        R"({ "extends": "samples/level/movers", "components": { "second": { "template": "samples/level/parts/blade" },
        "sweep": { "offsetMode": "Ordered", "offsets": [{ "time": 0.3, "position": [0, 0, 2] }], "links": ["0 -> blade:1", "0 -> step", "0 -> second:1"] } } })");
    const auto& second = level.Get<Rigidbody>("second");
    // Ten steps are 0.2 of the path; with the time offset of 0.3 that makes 0.5, so the height is
    // 1.5. The position offset adds the 2 in z.
    level.RunSteps(10);
    EXPECT_THAT(second.Position(), IsNear({6, 1.5f, 2}));
    EXPECT_THAT(second.Rotation(), IsTurnedLike(Euler(0, 45, 0), 0.1f));

    // Input 4 selects a body and input 3 halts it. Index 1 is "second", although "step" is linked
    // before it, so "step" takes up no index here.
    level.Send("sweep", 4, 1.f);
    level.Send("sweep", 3);
    level.Send("sweep", 4, 0.f);
    // Seeking to 0.78 and running one step of 0.02 gives 0.8 of the path: 0.8 * 3 = 2.4. The
    // halted body keeps its place.
    level.Send("sweep", 5, 0.78f);
    level.RunSteps(1);
    EXPECT_THAT(level.Get<Rigidbody>("blade").Position(), IsNear({6, 2.4f, 0}));
    EXPECT_THAT(second.Position(), IsNear({6, 1.5f, 2}));
}

}  // namespace
}  // namespace Varkel
