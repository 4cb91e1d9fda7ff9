#pragma once

#include <vector>

#include "core/geometry/curve.h"
#include "core/scheduling/action_manager.h"
#include "level/components/movement/body_selection.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Rigidbody2D;

/// Takes 2D bodies from where they are to one of a list of poses: doors, lifts, shuttles.
class PoseToPoseMovementComponent : public ComponentKind<PoseToPoseMovementComponent> {
    VARKEL_TYPE(PoseToPoseMovementComponent, ComponentDefinition);

public:
    enum Input { kMoveTo, kJumpTo, kStop, kSelect, kPoseCount = 10 };
    enum Output { kBodies };

    struct Pose {
        VARKEL_RECORD(Pose);

        Pose() = default;
        Pose(Vector2 position, float angle) : position(position), angle(angle) {}

        static Pose LerpUnclamped(const Pose& from, const Pose& to, float t);

        /// The pose to travel on to from this one, or -1.
        int AutoPlay() const { return ~_autoPlay; }
        void SetAutoPlay(int index) { _autoPlay = ~index; }

        /// Takes "position", "angle" and "autoPlay", the last as a plain index.
        void ReadContent(const Json& json, ContentReader& reader);

        Vector2 position;
        float angle = 0;  ///< Degrees.

    private:
        int _autoPlay = 0;  ///< Complemented, so that a stored zero means none.
    };

    /// Only `ConstantTime` moves anything.
    enum class SpeedMode { ConstantTime, AccelerationSpeed };

    struct SpeedModule {
        VARKEL_RECORD(SpeedModule);

        /// Seconds that one move takes.
        float Time() const { return value; }
        float Speed() const { return value; }
        float Acceleration() const { return value2; }
        void SetTime(float seconds) { value = seconds; }
        void SetSpeed(float speed) { value = speed; }
        void SetAcceleration(float acceleration) { value2 = acceleration; }

        SpeedMode mode = SpeedMode::ConstantTime;
        float value = 0;
        float value2 = 0;
        Curve easeMode;  ///< Eased progress by progress; it may overshoot.
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::vector<Pose> poses;  ///< Relative to the component.
        SpeedModule speedModule;
        int initialPoseIndex = 0;  ///< Negative leaves the bodies where they are.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }

    private:
        struct MovingObject {
            void StartMoving(int poseIndex);
            void MoveToward(const Pose& pose);
            void MoveImmediately(const Pose& pose);
            void Stop();

            Ref<Rigidbody2D> body;
            int targetIndex = -1;
            Pose startPose;
            float startTime = 0;
            bool updated = false;
        };

        bool IsPose(int index) const { return index >= 0 && index < std::ssize(poses); }
        Pose WorldPose(int index) const;
        void CollectBodies();
        void EnsureRoutine();
        void Step();
        void Travel(MovingObject& object) const;

        LogicConnections _connections;
        Quaternion _rotation = kIdentity;
        BodySelection _selection;
        ActionManager::Routine _routine;
        std::vector<MovingObject> _objects;
    };
};

}  // namespace Varkel
