#pragma once

#include "control/camera/camera_controller.h"
#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

/// Takes the camera from the hand and the stations, to follow a target or to watch from a fixed place.
class CameraFollowerComponent : public ComponentKind<CameraFollowerComponent> {
    VARKEL_TYPE(CameraFollowerComponent, ComponentDefinition);

    /// Each start needs its own stop.
    enum Input { kStart, kStop };
    /// Asked once for a transform, in the first physics step.
    enum Output { kTarget };

    class Data;

    class FollowerCamera final : public CameraController::ICameraUpdater {
    public:
        void Start(Data& owner);
        /// Takes back one `Start`; false when none is left.
        bool End();

        int Priority() const override { return 10; }
        void Update(Pose& pose) override;

    private:
        Data* data = nullptr;
        Ref<CameraController> _cam;
        Pose _oldPose;
    };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        /// From the target to the camera, in the world.
        Vector3 offset = kZero;
        /// Euler degrees, unless `lookAtTarget`.
        Vector3 rotation = kZero;
        /// How hard the camera may brake as it closes in on its position, and on its rotation.
        float followSpeed = 0;
        float angularMoveForce = 0;
        bool lookAtTarget = false;
        bool startOnAwake = false;
        /// Stands at the component's own position.
        bool fixedCamera = false;
        LogicConnections connections;
        FollowerCamera followerCamera;

        void Start(const InitArgs& args) override;
        void End() override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        friend FollowerCamera;

        Pose TargetPose() const;

        Ref<Transform> _target;
    };
};

}  // namespace Varkel::Kolvark
