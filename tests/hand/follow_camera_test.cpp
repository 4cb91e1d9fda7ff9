#include "control/camera/camera_controller.h"
#include "hand/camera/hand_follow_camera_component.h"
#include "hand/camera/see_through_when_in_the_way.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text/text_3d.h"
#include "support/near.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

TEST(HandFollowCamera, StaysBehindTheHandAndTurnsOnlyWithItsHeading) {
    TestKolvark game;
    game.TapToPlay();
    const auto& follow = *game.Player().AllComponentsOfType<HandFollowCameraComponent::Data>().at(0);
    const Transform& rig = Camera::Main()->GetComponentInParent<CameraController>()->GetTransform();
    HandCharacter& hand = game.Hand();
    hand.SetInputHandlingDisabled(true);
    Transform& place = hand.GetTransform();
    const auto behind = [&](float yaw) { return Pose{place.Position(), Euler(0, yaw, 0)} * follow.followOffset; };

    // Pitch and roll do not tilt the view; the heading turns it.
    place.SetPose({{6, 5, 10}, Euler(-35, 70, 25)});
    game.RunSeconds(1.5f);
    EXPECT_THAT(rig.Position(), IsNear(behind(70).position, 0.05f));
    EXPECT_THAT(rig.Rotation(), IsTurnedLike(behind(70).rotation, 0.5f));

    const Pose settled = rig.GetPose();
    place.SetPosition({-6, 5, 20});
    Time::SetScale(0);
    game.RunFrames(10);
    EXPECT_THAT(rig.Position(), IsNear(settled.position, 1e-4f)) << "A paused game holds the view.";
    Time::SetScale(1);
    game.RunFrames(3);
    EXPECT_THAT(rig.Position(), testing::Not(IsNear(settled.position, 0.1f)));

    hand.GetSceneObject().Destroy();
    game.RunFrames(1);
    const Vector3 left = rig.Position();
    game.RunSeconds(0.5f);
    EXPECT_THAT(rig.Position(), IsNear(left, 1e-4f)) << "Without its hand the view stays where it was.";
}

TEST(HandFollowCamera, KeepsTheHandInViewAsItSwingsRoundToTheNewHeading) {
    struct Case {
        Vector3 position;
        float yaw;
    };
    // Turned about where it is, put down behind the camera, and turned sideways ahead of it: whether the camera comes
    // round, turning to keep the hand in view, or cuts to its place behind the hand, the hand is never out of view.
    for (const Case& c : {Case{{0, 4, 0}, 180}, Case{{0, 4, -30}, 0}, Case{{14, 4, 20}, 90}}) {
        SCOPED_TRACE(testing::Message() << c.yaw << " at " << c.position.z);
        TestKolvark game;
        game.TapToPlay();
        HandCharacter& hand = game.Hand();
        hand.SetInputHandlingDisabled(true);
        game.RunSeconds(0.5f);
        hand.GetTransform().SetPose({c.position, Euler(0, c.yaw, 0)});
        game.RunFrame();  // In which the camera learns where the hand has gone.
        int hidden = 0;
        for (int frame = 0; frame < 90; ++frame) {
            game.RunFrame();
            const Vector3 seen = Camera::Main()->WorldToViewportPoint(hand.GetTransform().Position());
            if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1) ++hidden;
        }
        EXPECT_EQ(hidden, 0);
        const auto& follow = *game.Player().AllComponentsOfType<HandFollowCameraComponent::Data>().at(0);
        const Pose behind = Pose{c.position, Euler(0, c.yaw, 0)} * follow.followOffset;
        const Transform& rig = Camera::Main()->GetComponentInParent<CameraController>()->GetTransform();
        EXPECT_THAT(rig.Position(), IsNear(behind.position, 0.05f)) << "It still comes to rest behind the hand.";
        EXPECT_THAT(rig.Rotation(), IsTurnedLike(behind.rotation, 0.5f));
    }
}

/// Holds the view where a station would put it, or, given something to chase, where a run's camera would.
struct StationView : CameraController::ICameraUpdater {
    Pose pose;
    const Transform* chased = nullptr;

    int Priority() const override { return 5; }
    void Update(Pose& rig) override { rig = pose; }
    const Transform* Chased() const override { return chased; }
};

TEST(SeeThroughWhenInTheWay, ClearsTheFollowedHandsViewAndOnlyThat) {
    TestKolvark game;
    game.TapToPlay();
    HandCharacter& hand = game.Hand();
    hand.SetInputHandlingDisabled(true);
    hand.GetTransform().SetPose({{0, 4, 10}, kIdentity});
    // Ten units tall, across the line from the camera that settles twelve units behind the hand.
    auto& between = game.Spawn<SeeThroughWhenInTheWay>("templates/hazards/sticky_wall", {0, 0, 4});
    auto& beside = game.Spawn<SeeThroughWhenInTheWay>("templates/hazards/sticky_wall", {20, 0, 4});
    const auto drawn = [](const SeeThroughWhenInTheWay& wall) {
        std::vector<float> alphas;
        for (const AMeshRenderer* part : wall.GetComponentsInChildren<AMeshRenderer>()) alphas.push_back(part->color.a);
        return alphas;
    };
    using testing::Each;
    using testing::FloatEq;
    game.RunSeconds(1.5f);
    EXPECT_THAT(drawn(between), Each(FloatEq(between.seenAlpha))) << "Its board and its glue alike.";
    EXPECT_THAT(drawn(beside), Each(FloatEq(1)));

    // Clear of the line, it turns solid again, smoothly.
    CameraController& rig = *Camera::Main()->GetComponentInParent<CameraController>();
    StationView station;
    station.pose = rig.GetTransform().GetPose();
    hand.GetTransform().SetPosition({0, 4, 0});
    game.RunSeconds(0.05f);
    EXPECT_THAT(drawn(between), Each(testing::AllOf(testing::Gt(between.seenAlpha), testing::Lt(1))));
    game.RunSeconds(1);
    EXPECT_THAT(drawn(between), Each(FloatEq(1)));

    // A station frames its own view, and a wall in that view belongs to the scene.
    hand.GetTransform().SetPosition({0, 4, 10});
    rig.Register(station);
    game.RunSeconds(1);
    EXPECT_THAT(drawn(between), Each(FloatEq(1)));
    // Any other view that chases the hand, as a run's camera does, is cleared the same way.
    station.chased = &hand.GetTransform();
    game.RunSeconds(1);
    EXPECT_THAT(drawn(between), Each(FloatEq(between.seenAlpha)));
    rig.Unregister(station);
    game.RunSeconds(1);
    EXPECT_THAT(drawn(between), Each(FloatEq(between.seenAlpha)));
}

TEST(SeeThroughWhenInTheWay, TallPropsThatTheHandFliesThroughOrBehindClearItsView) {
    struct Case {
        std::string_view prop;
        /// Where the prop stands, between the hand at (0, 4, 16) and the camera that settles twelve units behind it.
        Vector3 at;
    };
    // The cavern's rock stands six units behind its foot; a rack's frame and the slicing board's gallows are open, so
    // the hand flies through them; a palm's crown, and the bush that a love scene leaves behind, stand across the line;
    // the long arms' left mitt reaches out toward the camera, just short of the hand; a run's gate is one that the hand
    // has just passed.
    for (const Case& c :
         {Case{"templates/hazards/sticky_wall", {0, 0, 9}}, Case{"templates/stations/cavern", {0, 0, 3}},
          Case{"templates/stations/tearing_off_limbs", {0, 0, 8}}, Case{"templates/stations/slice", {0, 0, 8}},
          Case{"templates/stations/parts/palm_tree", {0, 0, 13}}, Case{"templates/weapons/props/love_bush", {0, 0, 13}},
          Case{"templates/stations/extended_hand", {3, 0, 14.6f}},
          Case{"templates/stations/stack/gate_add", {0, 0, 14}}}) {
        SCOPED_TRACE(c.prop);
        TestKolvark game;
        game.TapToPlay();
        HandCharacter& hand = game.Hand();
        hand.SetInputHandlingDisabled(true);
        hand.GetTransform().SetPose({{0, 4, 16}, kIdentity});
        // Of a station with several bulky parts, those in the way.
        const auto parts = game.Spawn(c.prop, c.at).GetComponentsInChildren<SeeThroughWhenInTheWay>();
        ASSERT_FALSE(parts.empty());
        const auto seeThrough = [&] {
            return std::ranges::count_if(parts, [](const auto* part) { return part->Alpha() == part->seenAlpha; });
        };
        const auto solid = [&] {
            return std::ranges::count_if(parts, [](const auto* part) { return part->Alpha() == 1; });
        };
        game.RunSeconds(1.5f);
        EXPECT_GT(seeThrough(), 0);
        for (const auto* part : parts) {
            if (part->Alpha() != part->seenAlpha) continue;
            for (const Text3D* text : part->GetComponentsInChildren<Text3D>()) {
                EXPECT_FLOAT_EQ(text->color.a, part->seenAlpha) << "Its writing fades with it.";
            }
        }
        hand.GetTransform().SetPosition({30, 4, 16});
        game.RunSeconds(1.5f);
        EXPECT_EQ(solid(), std::ssize(parts)) << "Solid again once the hand is elsewhere.";
    }
}

}  // namespace
}  // namespace Varkel::Kolvark
