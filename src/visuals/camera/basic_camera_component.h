#pragma once

#include <memory>

#include "core/containers/auto_indexed_map.h"
#include "level/runtime/component_definition.h"
#include "platform/math/geometry.h"
#include "platform/render/camera.h"

namespace Varkel {

/// A plain follow camera. Any number may sit in a level; of those switched on, the one of highest priority moves the
/// view, and the first switched on keeps it against others of the same priority.
class BasicCameraComponent : public ComponentKind<BasicCameraComponent> {
    VARKEL_TYPE(BasicCameraComponent, ComponentDefinition);

public:
    /// Input 0 answers with the component itself.
    enum Input { kGet, kActivate, kDeactivate };
    /// Asked once, a physics step after the start, for the transform to follow.
    enum Output { kTarget };

    class Data;

    /// How the camera closes in on its goal.
    struct CameraData {
        VARKEL_RECORD(CameraData);

        /// The braking of the approach on each axis, in units a second squared.
        Vector3 moveForce = kZero;
        /// The same for the forward and up vectors of the rotation.
        float angularMoveForce = 0;
        /// The camera's pose in the target's space.
        Pose offset;
    };

    /// Chooses the camera that drives the view; one per level player, found under `c_tag`.
    class Manager {
    public:
        static constexpr const char* c_tag = "bscCmMngr";

        /// The level's manager, made on first use with a frame routine that moves the active camera.
        static Manager& Get(LevelPlayer& player);

        /// Registers the camera; it takes the view only when it outranks the active one. Always true.
        bool Activate(Data& camera);
        /// Unregisters the camera and, when it had the view, hands that to the best one left. False for a camera that
        /// was not registered.
        bool Deactivate(Data& camera);

        /// Null while no camera is active.
        const CameraData* ActiveData() const;
        /// -1 while no camera is active.
        int ActivePriority() const;
        Data* ActiveCamera() const;

    private:
        void CameraUpdate();

        AutoIndexedMap<Ref<Data>> _activeDatas;
        int _activeId = -1;
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Higher wins. A camera below 0 is registered but never drives the view.
        int priority = 0;
        /// Kept with the record; only input 1 or the activating calls switch a camera on.
        bool activateOnStart = false;
        CameraData data;
        LogicConnections connections;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

        /// Not used by the motion.
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        bool Active() const { return _activated; }
        void SetActive(bool active);
        /// Switches the camera on; the view always eases from where it is.
        void SetActiveTeleport(bool teleportCamera);

        void SetTarget(Transform* target, bool activate);
        /// Follows a fixed pose instead of a transform.
        void SetTarget(const Pose& pose, bool activate);

        Camera* CameraToUpdate() const { return _camera.Get(); }
        void SetCameraToUpdate(Camera* camera);

        /// Takes the camera's present pose as where the smoothing starts.
        void StatusUpdated();
        void Activated() { StatusUpdated(); }
        void Deactivated() {}

        /// The goal pose for the last known pose of the target.
        Pose TargetPose() const;
        Pose CurrentCameraPose() const { return _currentCameraPose; }
        void SetCurrentCameraPose(const Pose& pose) { _currentCameraPose = pose; }
        Transform* Target() const { return _target.Get(); }

        /// One frame of motion towards the goal; the camera is placed even in a frame without time.
        void UpdateCamera();

    private:
        void DelayedStart();

        Quaternion rotation = kIdentity;
        Pose _oldPose;
        Ref<LevelPlayer> _player;
        Ref<Transform> _target;
        Pose _lastTargetPose;
        bool _activated = false;
        Ref<Camera> _camera;
        Pose _currentCameraPose;
    };

    static void ToComponents(Quaternion rotation, Vector3& forward, Vector3& up);
    /// Keeps only the heading: the rotation that looks along the forward vector laid flat, with the world's up.
    static Quaternion FlattenRotation(Quaternion rotation);
    /// Moves the forward and the up vector as points by the shared approach, then looks along them.
    static Quaternion ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion prev, float dt);
};

}  // namespace Varkel
