#pragma once

#include "core/scheduling/interpolation_calculator.h"
#include "core/scheduling/routine_manager.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Camera;

/// Follows a runner, keeping the offset that its own pose has from the runner's anchor when the run begins.
class RunnerCameraComponent : public ComponentKind<RunnerCameraComponent> {
    VARKEL_TYPE(RunnerCameraComponent, ComponentDefinition);

public:
    enum Input { kGetCamera };
    /// Leads to a component on or above the runner.
    enum Output { kRunner };

    class IRunner {
    public:
        virtual Vector3 Velocity() const = 0;
        /// The runner's place on the middle of the road.
        virtual Pose AnchorPose() const = 0;
        /// To the right of the anchor, and above it.
        virtual float SideOffset() const = 0;
        virtual float UpOffset() const = 0;
        virtual bool IsRunning() const = 0;

    protected:
        ~IRunner() = default;
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// The braking of the approach; see `CameraMotion`.
        float moveForce = 150;
        float angularMoveForce = 12;
        /// The shares of the runner's offsets that the camera follows.
        float sideMoveRate = 0.3f;
        float upMoveRate = 0.2f;
        LogicConnections connections;
        Quaternion rotation = kIdentity;
        /// Off, it only works out `CurrentCameraPose`, for a rig to use.
        bool updateMainCamera = true;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        /// Null stops following.
        void SetTarget(IRunner* character, bool goTargetImmediately);

        Pose CurrentCameraPose() const { return _currentPose; }
        void SetCurrentCameraPose(const Pose& pose) { _currentPose = pose; }
        /// The camera as seen from the followed pose.
        Pose FollowOffset() const { return _followOffset; }
        void SetFollowOffset(const Pose& offset) { _followOffset = offset; }
        Camera* CameraToUpdate() const;
        void SetCameraToUpdate(Camera* camera);

        /// Takes a body's pose at the last physics step back to the time of this frame.
        Pose Interpolate(Pose pose, Vector3 velocity, Vector3 angularVelocity);

    private:
        void DelayedStart();
        void UpdateCamera();
        Pose GetTargetPose() const;
        Pose Approach(const Pose& desired, float dt) const;

        RoutineManager::Routine _update;
        Ref<IRunner> _character;
        bool _isReady = false;  ///< The follow offset has been fixed for this character.
        bool _goTargetImmediately = false;
        Ref<Camera> _camera;
        Pose _followOffset, _oldPose, _currentPose;
        InterpolationCalculator _interpolation;
    };
};

}  // namespace Varkel
