#pragma once

#include "control/camera/camera_controller.h"
#include "level/runtime/component_definition.h"
#include "level/runtime/component_interfaces.h"

namespace Varkel {
class Rigidbody;
}

namespace Varkel::Kolvark {

/// Keeps the camera behind the hand, for as long as nothing with a higher priority wants it.
class HandFollowCameraComponent : public ComponentKind<HandFollowCameraComponent> {
    VARKEL_TYPE(HandFollowCameraComponent, ComponentDefinition);

    static constexpr int kPriority = 0;

    /// Answers with the component itself.
    enum Input { kGetCamera };

    class Data : public BaseComponent, public IRotationOwner, public CameraController::ICameraUpdater {
        VARKEL_TYPE(Data, BaseComponent);

        Quaternion rotation = kIdentity;
        /// How hard the camera may brake as it closes in on its position, and on its rotation.
        float moveForce = 10;
        float angularMoveForce = 5;
        /// The camera as seen from the target, whose pitch and roll do not count.
        Pose followOffset{{0, 3, -5}};

        void Start(const InitArgs& args) override;
        void End() override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        void SetTarget(Rigidbody* target);
        /// What it follows; null before the level has given it the hand, and once that is gone.
        Rigidbody* Target() const;
        void GoToTargetImmediately();

        int Priority() const override { return kPriority; }
        void Update(Pose& pose) override;
        const Transform* Chased() const override;

    private:
        Pose TargetPose() const;
        void KeepTheHandInView(Pose& pose) const;
        void KeepTheGroundInView(Pose& pose) const;

        Pose _oldPose;
        Ref<Rigidbody> _target;
        Ref<CameraController> _camera;
    };
};

}  // namespace Varkel::Kolvark
