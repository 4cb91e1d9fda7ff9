/*
 * Runs a character along a road and checks its body, its anchor and the camera behind it. The
 * anchor is a pose on the road that advances with forward input; the body steers sideways around
 * it within a limit, and the camera follows at a fixed distance with a share of the sideways
 * offset. Some tests set the input and let the level run, others call the move or jump module
 * directly with a time step of 0.02 to get exact numbers.
 */
#include "kits/runner/road_runner_character.h"
#include "platform/render/camera.h"
#include "support/test_level.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

using RunnerCamera = RunnerCameraComponent::Data;

// Each straight is 20 long and the runner stands at half of the first, so a run begins with its
// anchor at z = 10. `runner` is pasted in as raw JSON, so a template name has to bring its own
// quotes.
std::string StraightRun(std::string_view runner) {
    return fmt::format(R"({{
        "road": {{ "kind": "RoadGenerator", "prefabReferences": ["templates/road/straight"], "items": [0, 0, 0] }},
        "runner": {{ "kind": "RoadElementPrefabSpawner", "template": {}, "position": [0, 0.35, 0],
                     "roadElementData": {{ "roadGenerator": "@road", "percentage": 0.5 }} }},
        "camera": {{ "kind": "RunnerCamera", "position": [0, 5, 0], "links": ["0 -> runner"] }} }})",
                       runner);
}

constexpr const char* kSimulated = R"("samples/kits/runner")";
// A height of 2 around a centre at 0.7 reaches 0.3 below the origin, so this body stands with its
// origin about 0.3 above the road.
constexpr const char* kControlled = R"({ "components": { "CharacterController": { "center": [0, 0.7, 0], "height": 2 },
                                         "RoadRunnerCharacter": { "moveModule": { "maxSideLimit": 3.5 } } } })";

TEST(RoadRunner, TravelsTheSampleRoadWithinItsLimitsAndInViewOfItsCamera) {
    TestLevel level("samples/kits/road_level");
    TestScreen screen({270, 480});
    auto& runner = level.Get<RoadRunnerCharacter>("runner");
    const Transform& body = runner.GetTransform();
    float leftmost = 0, rightmost = 0, highest = 0;

    for (int frame = 0; frame < 13 * 60; ++frame) {
        // Steers right for 120 frames, then left for 120, and so on, with forward held throughout.
        runner.input.MoveInput = {frame / 120 % 2 ? -1 : 1, 1};
        level.RunFrame();
        // Measured in the anchor's space, the offset can be held against the same side limits on
        // bends and slopes as on a straight.
        const Vector3 offset = runner.AnchorPose().InverseTransformPoint(body.Position());
        leftmost = std::min(leftmost, offset.x);
        rightmost = std::max(rightmost, offset.x);
        highest = std::max(highest, body.Position().y);
        ASSERT_NEAR(offset.y, 0.5f, 0.6f) << "frame " << frame;
        ASSERT_TRUE(Rect(0, 0, 1, 1).Contains(ToVector2(Camera::Main()->WorldToViewportPoint(body.Position()))));
        if (frame % 150 == 30) {
            screen.Draw();
            EXPECT_GT(screen.Count("#FF4D5A", 0.2f), 50) << "frame " << frame;
        }
    }
    EXPECT_NEAR(leftmost, -3.5f, 0.15f);
    EXPECT_NEAR(rightmost, 3.5f, 0.15f);
    EXPECT_GT(highest, 4);
    // The end of item 6 is where the anchor has to have come to rest when the run is over.
    const Pose end = RoadTracker(level.Get<RoadGeneratorComponent::Data>("road"), 6, 1).Current();
    EXPECT_THAT(runner.AnchorPose().position, IsNear(end.position));
    EXPECT_THAT(Camera::Main()->GetTransform().Rotation(), IsTurnedLike(Euler(22, 60, 0), 1));
}

TEST(RoadRunner, BothKindsOfBodyRunSteerAndStop) {
    for (const char* body : {kSimulated, kControlled}) {
        SCOPED_TRACE(body);
        TestLevel level(StraightRun(body));
        auto& runner = level.Get<RoadRunnerCharacter>("runner");
        runner.input.MoveInput = {1, 1};
        level.RunSeconds(2);
        // At 12 units a second, 2 seconds from z = 10 give 34 at most; 33.5 with its tolerance
        // allows for the start.
        EXPECT_THAT(runner.GetTransform().Position(), IsNear({3.5f, 0.3f, 33.5f}, 0.6f));
        EXPECT_NEAR(runner.Velocity().z, 12, 0.2f);

        runner.input.MoveInput = {0, -1};
        // Taken at the moment forward input ends: the body has to settle here, so the anchor may
        // not coast on.
        const float anchor = runner.AnchorPose().position.z;
        level.RunSeconds(1);
        EXPECT_NEAR(runner.GetTransform().Position().z, anchor, 0.05f);
        // The camera takes over 0.3 of the sideways offset, 3.5 * 0.3 = 1.05, and stays 10 behind
        // the anchor.
        EXPECT_THAT(level.Get<RunnerCamera>("camera").CurrentCameraPose().position,
                    IsNear({3.5f * 0.3f, 5, anchor - 10}, 0.3f));
    }
}

TEST(RoadRunner, ABodyThatFallsBehindHoldsItsAnchorBack) {
    TestLevel level(StraightRun(kSimulated));
    auto& runner = level.Get<RoadRunnerCharacter>("runner");
    level.RunSteps(1);
    RoadTracker tracker(level.Get<RoadGeneratorComponent::Data>("road"));
    tracker.MoveForwardByPercent(0.5f);
    // Half a unit behind the anchor at z = 10 and 0.6 past the side limit, still moving outwards.
    runner.Body()->SetPosition({4.1f, 0.3f, 9.5f});
    runner.Body()->SetVelocity({2, 0, 1});

    runner.moveModule.UpdatePosition(tracker, {0, 1}, *runner.Body(), 0.02f);
    // The anchor waits for the lagging body. The body is put back on the limit of 3.5 and loses
    // its sideways speed, while its forward speed is kept.
    EXPECT_NEAR(runner.AnchorPose().position.z, 10, 1e-3f);
    EXPECT_THAT(runner.Body()->Position(), IsNear({3.5f, 0.3f, 9.5f}));
    EXPECT_THAT(runner.Velocity(), IsNear({0, 0, 1}));

    // With this set the anchor goes on without the body, by 12 * 0.02 = 0.24.
    runner.moveModule.dontStuck = true;
    runner.moveModule.UpdatePosition(tracker, {0, 1}, *runner.Body(), 0.02f);
    EXPECT_NEAR(runner.AnchorPose().position.z, 10.24f, 1e-3f);
}

TEST(RoadRunner, AJumpFollowsItsCurveUntilTheButtonIsLetGo) {
    for (const bool variable : {false, true}) {
        TestLevel level(StraightRun(kSimulated));
        auto& runner = level.Get<RoadRunnerCharacter>("runner");
        auto& jump = runner.jumpModule;
        // One step of 0.02 covers a tenth of this curve, which is a rise of 0.4 at the height of 4
        // set below.
        jump.jumpCurve = AnimationCurve::Linear(0, 0, 0.2f, 1);
        jump.maxJumpHeight = 4;
        jump.variableJumpHeight = variable;
        level.RunSteps(1);

        Vector3 position{0, 0, 10};
        for (int step = 0; step < 8; ++step) {
            runner.input.UpdateJump(step <= 5);
            jump.Update(runner, position, 0.02f);
            runner.Body()->SetPosition(WithY(position, 5));  // Off the ground.
            level.RunSteps(1);
        }
        // The first step reads the curve at its start and adds nothing, so 8 steps rise by 7 * 0.4
        // = 2.8. The button is held through step 5, so a variable jump stops at 5 * 0.4 = 2.
        EXPECT_NEAR(position.y, variable ? 2 : 2.8f, 0.02f);
    }
}

TEST(RunnerCamera, WaitsForTheRunAndOutlivesItsRunner) {
    TestLevel level(StraightRun(kSimulated));
    auto& runner = level.Get<RoadRunnerCharacter>("runner");
    const auto& camera = level.Get<RunnerCamera>("camera");
    runner.SetEnabled(false);
    level.RunSeconds(0.2f);
    // While the runner is disabled the camera has not yet taken an offset, so the default pose is
    // still there.
    EXPECT_EQ(camera.FollowOffset(), Pose());

    runner.SetEnabled(true);
    level.RunSeconds(0.2f);
    // The offset runs from the anchor at z = 10 to the camera's place at (0, 5, 0).
    EXPECT_THAT(camera.FollowOffset().position, IsNear({0, 5, -10}));

    runner.GetSceneObject().Destroy();
    level.RunSeconds(0.2f);
    // Once the runner is destroyed the camera has to fall back to its placed pose instead of
    // reading the dead object.
    EXPECT_THAT(camera.CurrentCameraPose().position, IsNear({0, 5, 0}));
}

}  // namespace
}  // namespace Varkel
