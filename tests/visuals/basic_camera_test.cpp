/*
 * Checks which of several cameras drives the view, and how the view then moves. The fixture starts
 * one level with three cameras, and the tests activate them by level inputs or directly, then
 * compare the manager's choice and the engine camera's pose. Priority decides first and the
 * registration key second; movement is checked for snapping, for braking and with time stopped.
 * The rotation helpers are tested on their own, without a level.
 */
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "support/test_level.h"
#include "visuals/camera/basic_camera_component.h"

namespace Varkel {
namespace {

using Camera3 = BasicCameraComponent::Data;
using Manager = BasicCameraComponent::Manager;

// Three cameras of priorities 1, 1 and -1; "a" snaps to 2 units behind and 1 above the box, turned to face +x.
constexpr const char* kCameras = R"({
  "eye": { "template": { "tag": "MainCamera", "components": { "Camera": {} } }, "position": [0, 5, -20] },
  "box": { "template": { "mesh": { "box": 1 } }, "position": [4, 0, 0] },
  "a": { "kind": "BasicCamera", "priority": 1, "links": ["0 -> box"],
         "data": { "moveForce": -1, "angularMoveForce": -1,
                   "offset": { "position": [0, 1, -2], "rotation": [0, 90, 0] } } },
  "b": { "kind": "BasicCamera", "priority": 1, "data": { "moveForce": 2 } },
  "low": { "kind": "BasicCamera", "priority": -1 } })";

struct BasicCameras : testing::Test {
    // A new TestLevel has not run a physics step yet, so one is run before each test.
    BasicCameras() { level.RunSteps(1); }

    Manager& TheManager() { return Manager::Get(level.Player()); }
    Transform& Eye() { return Camera::Main()->GetTransform(); }

    // Must be declared before the references below, whose initializers look the cameras up in it.
    TestLevel level{kCameras};
    Camera3& a = level.Get<Camera3>("a");
    Camera3& b = level.Get<Camera3>("b");
    Camera3& low = level.Get<Camera3>("low");
};

TEST_F(BasicCameras, TheFirstOfEqualPriorityKeepsTheViewUntilItLetsGo) {
    EXPECT_EQ(level.Send("a", BasicCameraComponent::kGet).TryObject<Camera3>(), &a);
    level.Send("low", BasicCameraComponent::kActivate);
    EXPECT_EQ(TheManager().ActivePriority(), -1) << "a camera below 0 never drives the view";
    level.Send("a", BasicCameraComponent::kActivate);
    // Same priority as "a", which came first and so keeps the view.
    level.Send("b", BasicCameraComponent::kActivate);
    EXPECT_EQ(TheManager().ActiveCamera(), &a);
    EXPECT_EQ(TheManager().ActiveData(), &a.data);
    level.Send("a", BasicCameraComponent::kDeactivate);
    EXPECT_EQ(TheManager().ActiveCamera(), &b);
    EXPECT_FALSE(TheManager().Deactivate(a)) << "no longer registered";
    level.Send("b", BasicCameraComponent::kDeactivate);
    EXPECT_EQ(TheManager().ActiveCamera(), nullptr) << "the -1 camera is left and never chosen";
    EXPECT_EQ(TheManager().ActivePriority(), -1);
}

TEST_F(BasicCameras, HandTheViewToTheLowestKeyAmongEquals) {
    Camera3& c = level.Get<Camera3>("low");
    // Raised before it is activated, so that all three cameras tie at priority 1.
    c.priority = 1;
    a.SetActive(true);  // key 0
    b.SetActive(true);  // key 1
    c.SetActive(true);  // key 2
    b.SetActive(false);
    // "a" leaves the tie but stays registered, so key 0 remains taken and "b" gets key 1.
    a.priority = 0;
    b.SetActive(true);  // takes the freed key 1, below c's
    // Leaves "b" with key 1 and "c" with key 2 at equal priority. Had "b" been given a key after
    // 2, "c" would win here.
    a.SetActive(false);
    EXPECT_EQ(TheManager().ActiveCamera(), &b);
}

TEST_F(BasicCameras, FollowTheirTargetThroughTheOffsetAndHoldStillWithoutTime) {
    level.Send("a", BasicCameraComponent::kActivate);
    level.RunFrame();
    EXPECT_EQ(a.Target(), &level.Get<Transform>("box"));
    // The box at (4, 0, 0) plus the offset (0, 1, -2). The offset's own turn of 90 degrees affects
    // where the camera looks, not where it stands.
    EXPECT_THAT(Eye().Position(), IsNear({4, 1, -2}));
    EXPECT_THAT(Eye().Rotation(), IsTurnedLike(Euler(0, 90, 0)));

    level.Get<Transform>("box").SetPosition({0, 0, 0});
    // Stopped before a frame has run, so the camera has not yet followed the box to its new place.
    Time::SetScale(0);
    level.RunFrame();
    EXPECT_THAT(Eye().Position(), IsNear({4, 1, -2})) << "the pose is applied but not advanced";
    Time::SetScale(1);
    level.RunFrame();
    // With time running again, a moveForce of -1 covers the whole distance in one frame.
    EXPECT_THAT(Eye().Position(), IsNear({0, 1, -2}));
}

TEST_F(BasicCameras, BrakeOntoAFixedPoseAndStartFromWhereTheViewIs) {
    // Brings the view to (4, 1, -2), which is where "b" has to start from.
    a.SetActive(true);
    level.RunFrame();
    b.priority = 2;
    // No SetActive follows: passing true here is enough for "b" to take the view, as its priority
    // of 2 already outranks "a".
    b.SetTarget(Pose{{6, 1, -2}}, true);
    EXPECT_EQ(TheManager().ActiveCamera(), &b);
    EXPECT_THAT(b.CurrentCameraPose().position, IsNear({4, 1, -2})) << "taken from the engine camera";
    level.RunFrame();
    // Two units off with a braking of 2: sqrt(2 * 2 * 2) = 2.83 units a second.
    EXPECT_NEAR(Eye().Position().x, 4 + std::sqrt(8.f) * Time::Delta(), 1e-4f);
    EXPECT_TRUE(a.Active()) << "outranked, but still registered";
}

TEST(BasicCameraRotation, MovesTheForwardAndUpVectorsAsPoints) {
    const Quaternion target = Euler(0, 90, 0);
    // Unbounded braking arrives at once; no braking stays.
    EXPECT_THAT(BasicCameraComponent::ApproachRotation(target, kIdentity, -1, kIdentity, 0.1f), IsTurnedLike(target));
    EXPECT_THAT(BasicCameraComponent::ApproachRotation(target, kIdentity, 0, kIdentity, 0.1f), IsTurnedLike(kIdentity));
    // Forward goes from (0, 0, 1) towards (1, 0, 0), each part by sqrt(2 * 1 * 1) * 0.1 = 0.1414.
    const Quaternion halfway = BasicCameraComponent::ApproachRotation(target, kIdentity, 1, kIdentity, 0.1f);
    // The moved point (0.1414, 0, 0.8586) is 0.870 long, so the direction is about (0.1625, 0,
    // 0.9867). The wider tolerance covers the rounding of 0.1414.
    EXPECT_THAT(halfway * kForward, IsNear(Normalize(Vector3(0.1414f, 0, 1 - 0.1414f)), 1e-3f));

    // Keeps the turn of 30 degrees about the up axis and drops the pitch of 40 and the roll of 10.
    EXPECT_THAT(BasicCameraComponent::FlattenRotation(Euler(40, 30, 10)), IsTurnedLike(Euler(0, 30, 0)));
    Vector3 forward, up;
    // A pitch of 90 degrees looks straight down, which tips the up vector over to where forward
    // was.
    BasicCameraComponent::ToComponents(Euler(90, 0, 0), forward, up);
    EXPECT_THAT(forward, IsNear(-kUp));
    EXPECT_THAT(up, IsNear(kForward));
}

}  // namespace
}  // namespace Varkel
