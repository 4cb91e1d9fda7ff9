#pragma once

#include <vector>

#include "control/camera/camera_controller.h"
#include "minigame/fatality_end_sequence.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class LevelPlayer;
class Text3D;
}  // namespace Varkel

namespace Varkel::Kolvark {

class FestFinish;
class HandCharacter;

/// The heap that the hand carries in a stack run. Items sit on rings around it, a ring holding two more than the one
/// inside it; gates change how many there are, and at the target the camera backs away, closes in again, and the
/// heap is thrown.
class Stack : public Behaviour {
    VARKEL_TYPE(Stack, Behaviour);

    /// Takes the camera for good once the heap reaches its target.
    class EndSequenceCamera final : public CameraController::ICameraUpdater {
    public:
        static constexpr int kPriority = 10000;

        void InitCamera(LevelPlayer& player, Transform& target, Stack& stack);
        int Priority() const override { return kPriority; }
        /// The camera goes where the target is, turned as it is.
        void Update(Pose& pose) override;

    private:
        Ref<CameraController> _cam;
        Ref<Transform> cameraTarget;
        Ref<LevelPlayer> _player;
    };

    /// Kept for the levels that set it; the run itself never plays it.
    FatalityEndSequence fatalityEndSequence;
    /// The slot of the next item on the current ring, from 1, and how many slots the ring has.
    int line = 1;
    int maxLine = 12;
    /// The current ring, from 1, which is also how far out it lies.
    int column = 1;
    /// The count the player sees.
    int stackNumber = 0;
    /// One item of the heap; its first child spins.
    Ref<SceneObject> stack;
    /// The items made so far, oldest first.
    std::vector<Ref<Transform>> stacks;
    int startStackNumber = 0;
    /// Whether the target is pierced rather than sliced.
    bool isPiercing = false;
    /// Shows the count; its parent is hidden at the finale.
    Ref<Text3D> stackText;
    Ref<HandCharacter> hand;
    /// What the finale's camera follows.
    Ref<Transform> cameraTarget;
    Vector3 startCameraPos{0};
    Vector3 goalPos{0};
    /// The way the sideways wobble goes now, and how fast, in units a second.
    bool stackForward = true;
    float forwardSpeed = 1;
    /// Seconds between two volleys.
    float throwTime = 0;
    /// Seconds between backing off and closing in.
    float backoffWaitTime = 0;
    /// Units a second at the start; backing off gains 10 a second, closing in 20.
    float backoffSpeed = 0;
    float cmforwardSpeed = 0;
    Ref<SceneObject> throwEffect;
    Ref<SceneObject> tempEffect;

    void IncreaseStack(int number);
    /// At zero or below it only complains.
    void DecreaseStack(int number);
    void StartFollowStacks();
    void BackOff();
    void FollowStacks();

    /// The finale's camera, once there is one.
    const std::vector<std::unique_ptr<EndSequenceCamera>>& Cameras() const { return _cameras; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    void Wobble();
    void FinishSequence(FestFinish& target, float wait);
    void Throw(float wait);
    void Slash(FestFinish& target, float wait);

    std::vector<std::unique_ptr<EndSequenceCamera>> _cameras;
};

}  // namespace Varkel::Kolvark
