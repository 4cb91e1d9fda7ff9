/*
 * Checks that FindOrCreateForLevel gives a level one controller per requested type: without a main
 * camera it reports an error and returns null, a controller already sitting above the camera is
 * returned as it is, and otherwise a new one is added to the camera's own object.
 */
#include "kits/camera/a_camera_controller.h"
#include "platform/reflect/describe.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

class TripodController : public ACameraController {
    VARKEL_TYPE(TripodController, ACameraController);
};
VARKEL_FIELDS(TripodController);

class CraneController : public ACameraController {
    VARKEL_TYPE(CraneController, ACameraController);
};
VARKEL_FIELDS(CraneController);

TEST(ACameraController, ALevelGetsOneOfEachKindFromAroundTheMainCamera) {
    TestLevel level;
    EXPECT_EQ(ACameraController::FindOrCreateForLevel<CraneController>(level.Player()), nullptr);
    EXPECT_EQ(level.TakeErrors("There is no Main Camera!"), 1);

    SceneObject& rig = level.Spawn(R"({"children": {"Lens": {"components": {"Camera": {}}}}})");
    SceneObject& lens = rig.GetTransform().GetChild(0).GetSceneObject();
    auto& crane = rig.AddComponent<CraneController>();
    EXPECT_EQ(ACameraController::FindOrCreateForLevel<CraneController>(level.Player()), &crane);
    const auto* tripod = ACameraController::FindOrCreateForLevel<TripodController>(level.Player());
    ASSERT_NE(tripod, nullptr);
    EXPECT_EQ(&tripod->GetSceneObject(), &lens);

    // With the camera object switched off the call still returns the controller it gave before, so
    // turning a camera off does not lead to a second one.
    lens.SetActive(false);
    EXPECT_EQ(ACameraController::FindOrCreateForLevel<CraneController>(level.Player()), &crane);
}

}  // namespace
}  // namespace Varkel
