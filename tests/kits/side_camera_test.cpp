/*
 * Checks the side-on camera rig, the zones and shakes that act on it, the fitting of a field of
 * view and the blending of point values. A Side2DCamera frames its target by the record of highest
 * priority. Zones supply such records while the target is inside them or while they are forced,
 * and a shake adds a modifier for as long as it lasts. Rig hands one record over directly, whereas
 * SideLevel loads a sample level whose zones do so. Triggers need physics steps to notice a move,
 * but GoTargetImmediate and forcing a zone act at once.
 */
#include "kits/camera/camera_2d_shake.h"
#include "kits/camera/camera_fov_manager.h"
#include "kits/camera/camera_group_2d_component.h"
#include "kits/camera/camera_group_algorithm_test.h"
#include "platform/physics2d/rigidbody_2d.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "support/test_level.h"
#include "support/test_screen.h"

namespace Varkel {
namespace {

using Record = std::shared_ptr<Side2DCameraData>;

/// At 15 in front of the plane, with a field of view of 60 on the 540 x 960 screen.
constexpr float kHalfHeight = 8.660254f;
// The half height is 15 * tan(30 degrees), and the aspect of the screen brings the half width to
// about 4.87.
constexpr float kHalfWidth = kHalfHeight * 540 / 960;

/// A rig 15 in front of the plane that frames a bare transform under one record.
struct Rig {
    // Declared first because the members below are initialised from it in this order; it is also
    // destroyed last, after they are done with it.
    TestLevel level{R"({ "rig": { "template": { "components": { "Side2DCamera": {} },
        "children": { "Lens": { "tag": "MainCamera", "components": { "Camera": {} } } } }, "position": [0, 0, -15] } })"};
    Side2DCamera& camera = level.Get<Side2DCamera>("rig");
    Transform& target = SceneObject::Create("target").GetTransform();
    Record record = std::make_shared<Side2DCameraData>();

    // The record is shared, so a test can still change its fields after the camera has received
    // it.
    Rig() {
        camera.SetData(record);
        camera.SetTarget(&target);
    }

    /// Moves the target by `step` each frame.
    void Walk(Vector3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            target.SetPosition(target.Position() + step);
            level.RunFrame();
        }
    }
    Vector3 Position() const { return camera.GetTransform().Position(); }
};

TEST(Side2DCamera, FramesAStillTargetBelowTheMiddleAndTrailsAMovingOneAtTheEdgeOfItsDeadZone) {
    for (const float horizontalOffset : {0.f, 0.1f}) {
        Rig rig;
        rig.record->horizontalOffset = horizontalOffset;
        rig.target.SetPosition({2, 1, 0});
        rig.camera.GoTargetImmediate();
        // The camera sits half of its half height, about 4.33, above the target, which puts the
        // target in the lower half of the view.
        EXPECT_THAT(rig.Position(), IsNear({2 + horizontalOffset * kHalfWidth, 1 + kHalfHeight / 2, -15}));
        // Idle frames must not move the camera: where it jumps to is also where it comes to rest.
        rig.level.RunFrames(30);
        EXPECT_THAT(rig.Position(), IsNear({2 + horizontalOffset * kHalfWidth, 1 + kHalfHeight / 2, -15}));

        rig.Walk({0.05f, 0, 0}, 240);  // Three units a second.
        const Vector3 lead = rig.camera.StrictPosition() - rig.target.Position();
        // A positive lead means that the camera is ahead of the target: 0.2 * 4.87 = 0.97 without
        // an offset, 0.3 * 4.87 = 1.46 with one.
        EXPECT_NEAR(lead.x, (0.2f + horizontalOffset) * kHalfWidth, 0.05f) << horizontalOffset;
        EXPECT_NEAR(lead.y, kHalfHeight / 2, 1e-3f);
    }
}

TEST(Side2DCamera, HoldsItsHeightThroughASmallJumpAndFollowsAHighOne) {
    Rig rig;
    rig.camera.GoTargetImmediate();
    const float ground = rig.camera.StrictPosition().y;
    // The view's centre starts 0.5 half heights above the target, so a rise of 1.1 leaves the
    // target 0.6 above the centre, which the camera still ignores.
    rig.Walk({0, 1.1f * kHalfHeight / 20, 0}, 20);
    EXPECT_NEAR(rig.camera.StrictPosition().y, ground, 1e-4f);
    // Another 0.2 puts the target 0.8 above the centre. That is too far, and the camera's height
    // locks on to the target's.
    rig.Walk({0, 0.2f * kHalfHeight / 4, 0}, 4);
    EXPECT_NEAR(rig.camera.StrictPosition().y, rig.target.Position().y, 1e-3f);
    // On the way down the camera stays level with the target instead of returning to its earlier
    // offset.
    rig.Walk({0, -1.3f * kHalfHeight / 24, 0}, 24);
    EXPECT_NEAR(rig.camera.StrictPosition().y, rig.target.Position().y, 1e-3f);
}

TEST(Side2DCamera, BlendsFromTheCentrePointAndScalesDepthWithTheScreen) {
    Rig rig;
    // A rate of one half puts the camera midway between the centre point at 10 and the target at
    // 4, hence 7.
    rig.record->movementRate = {0.5f, 0.5f};
    rig.record->centerData.SetPosition({10, 0, 0});
    rig.target.SetPosition({4, 0, 0});
    rig.camera.GoTargetImmediate();
    EXPECT_NEAR(rig.Position().x, 7, 1e-4f);

    rig.camera.matchWidthHeight = 0;
    Engine::Get<Screen>().SetSize({1000, 500});
    // A new screen size alone is not enough here; the camera is sent to its target again to take
    // up the new depth.
    rig.camera.GoTargetImmediate();
    EXPECT_NEAR(rig.Position().z, -7.5f, 1e-4f);
    // The strict position keeps the depth before it is scaled to the screen, whereas the rig
    // itself moves in to half of it.
    EXPECT_NEAR(rig.camera.StrictPosition().z, -15, 1e-4f);
}

TEST(Side2DCamera, TheFirstRecordOfTheHighestPriorityIsInForce) {
    Rig rig;
    const Record a = std::make_shared<Side2DCameraData>(), b = std::make_shared<Side2DCameraData>();
    // SetData replaces the record that Rig gave. If that one stayed in the list, removing `a` and
    // `b` below would not leave the camera without data.
    rig.camera.SetData(a);
    EXPECT_EQ(rig.camera.Data(), a);
    rig.camera.AddData(b, -1);
    EXPECT_EQ(rig.camera.Data(), a);

    Side2DCamera::PriorityList<char> list;
    list.Add('a', 1);
    list.Add('b', 1);
    list.Add('c', 0);
    // 'a' and 'b' share the highest priority, and the one placed first wins.
    EXPECT_EQ(list.Selected(), 'a');
    list.Remove('a');
    EXPECT_EQ(list.Selected(), 'b');
    // The list now holds 'c', 'b', 'a'. Place matters between equals alone, so the 2 wins from the
    // back.
    list.Add('a', 2);
    EXPECT_EQ(list.Selected(), 'a');
    list.Add('d', 2);
    list.Remove('b');  // The last one takes its place, and so comes before 'a'.
    EXPECT_EQ(list.Selected(), 'd');
    list.Clear();
    EXPECT_EQ(list.SelectedPair(), nullptr);

    rig.camera.RemoveData(a);
    rig.camera.RemoveData(b);
    // Without a record the camera turns itself off, and the walk that follows must not move it.
    EXPECT_FALSE(rig.camera.Enabled());
    const Vector3 before = rig.Position();
    rig.Walk({1, 0, 0}, 5);
    EXPECT_EQ(rig.Position(), before);
}

TEST(Side2DCamera, NeedsACameraBelowItself) {
    TestLevel level(R"({ "eye": { "template": { "tag": "MainCamera", "components": { "Camera": {} } } } })");
    ACameraController::FindOrCreateForLevel<Side2DCamera>(level.Player());
    // The lone camera has no rig above it, so the created controller finds no Camera child and has
    // to report that exactly once.
    EXPECT_EQ(level.TakeErrors("The camera field has to be set to a Camera behaviour that is child of this object."),
              1);
}

/// The sample level, with the rig framing its walker.
struct SideLevel {
    // As in Rig, the level comes first because the camera and the walker are looked up in it.
    TestLevel level{"samples/kits/side_level"};
    Side2DCamera& camera = *ACameraController::FindOrCreateForLevel<Side2DCamera>(level.Player());
    Transform& walker = level.Get<Transform>("walker");

    SideLevel() { camera.SetTarget(&walker); }

    // Tests compare this pointer with the camera's Data(), so they check that it is the very same
    // record and not one with equal fields.
    const Record& RecordOf(std::string_view zone) const {
        return level.Get<Camera2DComponent::BaseData>(zone).Record();
    }
    // Sets the walker down without a path in between, then gives the triggers time to notice and
    // the camera time to arrive.
    void GoTo(Vector3 place, float seconds = 2) {
        walker.SetPosition(place);
        level.RunSeconds(seconds);
    }
};

TEST(CameraZones, TheZoneTheTargetIsInFramesIt) {
    SideLevel side;
    TestScreen screen({270, 480});
    const auto walkerInView = [&] {
        screen.Draw();
        return screen.Count("#FF4D5A", 0.2f);
    };
    // The overlap of the walker with its first zone is noticed during physics steps, so no record
    // can be expected before them.
    side.level.RunSteps(2);
    EXPECT_EQ(side.camera.Data(), side.RecordOf("room"));
    EXPECT_THAT(side.camera.TriggerBody()->Position(), IsNear2({-8, 0}));

    side.GoTo({24, -4, 0});
    EXPECT_EQ(side.camera.Data(), side.RecordOf("pit"));
    EXPECT_TRUE(side.level.Get<CameraGroup2DComponent::Data>("pit").IsUpdating());
    EXPECT_NEAR(side.camera.GetTransform().Position().x, 24, 0.01f);  // No dead zone.
    EXPECT_GT(walkerInView(), 100);

    side.GoTo({15, 3.5f, 0});
    EXPECT_EQ(side.camera.Data(), side.RecordOf("closeUp"));
    EXPECT_NEAR(side.camera.GetTransform().Position().z, -12, 0.01f);
    // This zone brings the camera to a depth of -12. The pixel count is kept to show that the
    // walker looks smaller in the room.
    const int closeUp = walkerInView();
    EXPECT_GT(closeUp, 100);

    side.GoTo({-11, 0, 0}, 3);
    EXPECT_EQ(side.camera.Data(), side.RecordOf("room"));
    EXPECT_FALSE(side.level.Get<CameraGroup2DComponent::Data>("pit").IsUpdating());
    // The walker at -11 is closer to the wall at -12 than half a view, so the camera stops where
    // the left edge of its view meets the wall.
    const float halfWidth = side.camera.CurrentFrame().extents.x;
    EXPECT_NEAR(side.camera.GetTransform().Position().x, -12 + halfWidth, 0.01f);  // The room's left wall.
    EXPECT_THAT(walkerInView(), testing::AllOf(testing::Gt(50), testing::Lt(closeUp)));
}

TEST(CameraZones, InputsForceAZoneOnAndMoveItsPriority) {
    SideLevel side;
    side.level.RunSteps(2);
    auto& closeUp = side.level.Get<Camera2DComponent::BaseData>("closeUp");
    // Forcing works at once and from afar: no step runs before the check, and the walker is still
    // in the room.
    side.level.Send("closeUp", Camera2DComponent::kForce);
    EXPECT_EQ(side.camera.Data(), closeUp.Record());
    // Walking in and out again must not end a forced zone, as leaving would for one that was
    // merely entered.
    side.GoTo({15, 3.5f, 0}, 0.2f);
    side.GoTo({-8, 0, 0}, 0.2f);
    EXPECT_TRUE(closeUp.IsActive());
    side.level.Send("closeUp", Camera2DComponent::kRelease);
    EXPECT_FALSE(closeUp.IsActive());
    EXPECT_EQ(side.camera.Data(), side.RecordOf("room"));

    // A higher priority doesn't switch a zone on, so the room stays in force until the pit is
    // forced as well.
    side.level.Send("pit", Camera2DComponent::kSetPriority, 3.9f);
    EXPECT_EQ(side.camera.Data(), side.RecordOf("room"));
    side.level.Send("pit", Camera2DComponent::kForce);
    // Forced later, yet the pit with its 3.9 stays ahead: priority decides, not the order of the
    // inputs.
    side.level.Send("closeUp", Camera2DComponent::kForce);
    EXPECT_EQ(side.camera.Data(), side.RecordOf("pit"));
    // A change of priority reorders zones that are already on, here 4 over 3.9, without a step in
    // between.
    side.level.Send("closeUp", Camera2DComponent::kSetPriority, 4.f);
    EXPECT_EQ(side.camera.Data(), closeUp.Record());

    // A disabled zone gives up its record even though the walker still stands in it, so nothing is
    // left after both releases.
    side.level.Send("room", Camera2DComponent::kDisable);
    side.level.Send("pit", Camera2DComponent::kRelease);
    side.level.Send("closeUp", Camera2DComponent::kRelease);
    EXPECT_EQ(side.camera.Data(), nullptr);
    side.level.Send("room", Camera2DComponent::kEnable);
    // Enabling doesn't restore the record by itself here; the steps let the trigger find the
    // walker again.
    side.level.RunSteps(2);
    EXPECT_EQ(side.camera.Data(), side.RecordOf("room"));
}

TEST(CameraZones, ABoundKeepsTheViewInsideUnlessTheZoneIsNarrower) {
    SideLevel side;
    auto& room = side.level.Get<Camera2DComponent::Data>("room");
    room.xMin = -10;
    room.xMax = 10;
    // NaN leaves an axis without a limit, which is why the height of 50 comes through unchanged in
    // each case.
    room.yMin = room.yMax = kNaN;
    // The bounds of -10 and 10 count from x = 20, so the walls are at 10 and 30. A half width of 4
    // allows 14 to 26. With 12 the limits cross, 22 from the left and 18 from the right, and the
    // right one wins.
    const struct {
        float halfWidth, wanted, framed;
    } cases[] = {{4, 30, 26}, {4, 0, 14}, {4, 10, 14}, {12, 25, 18}, {12, 15, 18}};
    for (const auto& [halfWidth, wanted, framed] : cases) {
        Side2DCameraUpdateData data{.newPos = {wanted, 50, -15}};
        room.UpdatePosition({.extends = {halfWidth, 3}}, data);
        EXPECT_EQ(data.newPos, Vector3(framed, 50, -15)) << halfWidth << " " << wanted;
    }
}

TEST(CameraZones, AZoneWithoutAShapeIsOnOnlyWhenForced) {
    TestLevel level(R"({ "rig": { "template": "samples/kits/side_rig", "position": [0, 0, -15] },
                         "zone": { "kind": "Camera2D", "shape": { "shape": "None" } } })");
    auto& zone = level.Get<Camera2DComponent::Data>("zone");
    level.RunSteps(2);
    // With no collider there is nothing to enter, and with no modifier the record has no bounds to
    // keep the view in.
    EXPECT_EQ(zone.GetCollider(), nullptr);
    EXPECT_FALSE(zone.IsActive());
    EXPECT_TRUE(zone.Record()->modifiers.empty());
    level.Send("zone", Camera2DComponent::kForce);
    EXPECT_TRUE(zone.IsActive());
}

TEST(Camera2DShake, ShakesUnderItsEnvelopeUntilItsTimeIsUp) {
    SideLevel side;
    side.level.RunSteps(2);
    const Transform& lens = side.camera.camera->GetTransform();
    const float start = Time::Now();
    side.level.Send("quake", 0);
    EXPECT_EQ(side.camera.Modifiers().GetValues().Count(), 1);
    // A second start during a shake must not add a second modifier, or the offsets would add up.
    side.level.Send("quake", 0);
    EXPECT_EQ(side.camera.Modifiers().GetValues().Count(), 1);
    for (int frame = 0; frame < 12; ++frame) {
        side.level.RunFrame();
        const float t = Time::Now() - start;
        // The envelope falls in a straight line to 0 at 0.6 seconds, over a sine of 9 turns a
        // second. After one frame of 1/60 s that is 0.972 * sin(54 degrees) = 0.79, an x offset of
        // 0.39.
        const float f = (1 - t / 0.6f) * std::sin(t * 9 * 6.2831855f);
        ASSERT_THAT(lens.LocalPosition(), IsNear(Vector3(0.5f, 0.3f, 0) * f, 1e-3f)) << frame;
        // Euler angles may read as just under 360 for a small negative roll; DeltaAngle brings
        // them back around 0.
        ASSERT_NEAR(DeltaAngle(0, lens.LocalEulerAngles().z), 2 * f, 1e-2f) << frame;
    }
    // Together with the 12 frames above this passes 0.6 seconds, so the lens has to be back at
    // exactly zero.
    side.level.RunSeconds(0.5f);
    EXPECT_EQ(lens.LocalPosition(), kZero);
    EXPECT_EQ(side.camera.Modifiers().GetValues().Count(), 0);

    side.level.Send("quake", 0);
    // Stopping removes the modifier at once, without waiting for a frame.
    side.level.Send("quake", Camera2DShake::kStop);
    EXPECT_EQ(side.camera.Modifiers().GetValues().Count(), 0);
}

TEST(Camera2DShake, AShakeEndsWithItsLevelWhileTheRigGoesOn) {
    TestLevel level(R"({ "quake": { "kind": "Camera2DShake", "time": 5, "amplitudeOverTime": 1 },
                         "still": { "kind": "Camera2DShake" } })");
    // Spawned through the engine and not as part of the level, so that the rig survives
    // DestroyLevel below.
    auto& rig = level.TestEngine::Spawn<Side2DCamera>("samples/kits/side_rig", Vector3(0, 0, -15));
    // The camera needs a record to be enabled at all, and this level has no zone to give it one.
    rig.SetData(std::make_shared<Side2DCameraData>());
    level.Send("still", 0);
    level.RunFrame();
    EXPECT_EQ(rig.Modifiers().GetValues().Count(), 0);  // No time to shake in.
    EXPECT_EQ(rig.camera->GetTransform().LocalPosition(), kZero);

    level.Send("quake", 0);
    level.RunFrames(3);
    EXPECT_NE(rig.camera->GetTransform().LocalPosition(), kZero);
    // Only a few frames of the 5 seconds have passed, so it is the end of the level that ends the
    // shake and resets the lens.
    level.Player().DestroyLevel();
    level.RunFrames(2);
    EXPECT_EQ(rig.Modifiers().GetValues().Count(), 0);
    EXPECT_EQ(rig.camera->GetTransform().LocalPosition(), kZero);
}

TEST(CameraFovManager, FitsTheReferenceViewToTheScreen) {
    TestEngine engine;
    auto& manager = engine.Add<CameraFovManager>();
    manager.camera = engine.Add<Camera>();
    // The expected values follow from a square reference view of 60 degrees. Keeping its width on
    // 1080 x 1920 takes 2 * atan(tan(30) * 16 / 9) = 91.49, and on 1920 x 1080 2 * atan(tan(30) *
    // 9 / 16) = 35.98. FinInside takes the larger of this and 60, FitOutside the smaller; a rate
    // of 0 follows the width and 1 the height.
    const struct {
        CameraFovManager::Mode mode;
        float rate;
        Vector2 screen;
        float fov;
    } cases[] = {
        {CameraFovManager::Mode::FinInside, 0, {1080, 1920}, 91.49f},
        {CameraFovManager::Mode::FitOutside, 0, {1080, 1920}, 60},
        {CameraFovManager::Mode::FinInside, 0, {1920, 1080}, 60},
        {CameraFovManager::Mode::FitOutside, 0, {1920, 1080}, 35.98f},
        {CameraFovManager::Mode::MatchWidthOrHeight, 1, {1080, 1920}, 60},
        {CameraFovManager::Mode::MatchWidthOrHeight, 0, {1080, 1920}, 91.49f},
    };
    for (const auto& [mode, rate, screen, fov] : cases) {
        manager.mode = mode;
        manager.widthHeightRate = rate;
        EXPECT_NEAR(manager.CalculateFov(screen), fov, 0.01f) << static_cast<int>(mode) << " " << screen.x;
    }
    Engine::Get<Screen>().SetSize({1080, 1920});
    // The loop leaves the last case's mode behind, so it is set again before a frame applies the
    // result to the camera.
    manager.mode = CameraFovManager::Mode::FinInside;
    engine.RunFrame();
    EXPECT_NEAR(manager.camera->fieldOfView, 91.49f, 0.01f);
}

TEST(CameraGroupAlgorithmTest, BlendsThePointsFourWaysAndPaintsTheBlend) {
    TestEngine engine;
    auto& bench = engine.Spawn<CameraGroupAlgorithmTest>(
        R"({ "mesh": { "box": [1, 1, 0.1] }, "material": "materials/unlit", "components": {
        "CameraGroupAlgorithmTest": { "renderer": ".", "points": [[0, 0, 0], [8, 0, 1], [8, 8, 0.5]],
                                      "simulationSize": [16, 16], "nearestPointCount": 2 } } })");
    // Each point is x, y and a value. In the last case (2, 1) is 1 away from the edge between the
    // first two points, at 0.25, and sqrt(0.5) away from the diagonal, at 3/16 * 0.5 = 0.09375.
    // Weighted by inverse distance that is about 0.158; the third edge, 6 away, takes no part.
    const struct {
        int algorithm;
        Vector2 at;
        float value;
    } cases[] = {
        {0, {2, 0}, 0.25f},                   // 0 at 2 and 1 at 6.
        {1, {2, 3}, 0.25f},                   // A quarter of the way from the first to the second.
        {2, {6, 1}, 0.75f - 0.25f * 8 / 68},  // To (6, 0) at 0.75, then 8 / 68 of the way on to 0.5.
        {3, {2, 1}, (0.25f + 0.09375f / std::sqrt(0.5f)) / (1 + 1 / std::sqrt(0.5f))},
    };
    for (const auto& [algorithm, at, value] : cases) {
        bench.algorithmIndex = algorithm;
        EXPECT_NEAR(bench.Sample(at), value, 1e-4f) << algorithm;
    }

    bench.algorithmIndex = 1;
    // The flag is a one-time request: the next frame paints the texture and clears it. Pixel (2,
    // 3) then holds the value sampled at (2, 3) above.
    bench.update = true;
    engine.RunFrame();
    EXPECT_FALSE(bench.update);
    EXPECT_NEAR(bench.GetTexture()->GetPixel(2, 3).r, 0.25f, 0.01f);
    EXPECT_NEAR(bench.GetTexture()->GetPixel(2, 3).a, 1, 0.01f);
}

}  // namespace
}  // namespace Varkel
