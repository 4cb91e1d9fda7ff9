#pragma once

#include <vector>

#include "core/scheduling/action_manager.h"
#include "level/components/movement/body_selection.h"
#include "level/components/movement/movement_3d.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Rigidbody;

/// Moves kinematic 3D bodies along a path in the level's axes: blades, hammers, sliding walls.
class Movement3DComponent : public ComponentKind<Movement3DComponent> {
    VARKEL_TYPE(Movement3DComponent, ComponentDefinition);

public:
    enum Input { kForward, kBackward, kRewind, kPause, kSelect, kSeek };
    enum Output { kBodies, kReachedEnd, kReachedStart };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        enum class Mode { Normal, Loop, PingPongLoop, ContinueFromEnd, ResetOnFinish };
        enum class MovementDirection { Forward = 1, Backward = -1 };

        /// `Ordered` gives body k the first offset k times over; `ManuallySet` gives it offset k.
        enum class OffsetMode { None, Ordered, ManuallySet };

        struct OffsetInfo {
            VARKEL_RECORD(OffsetInfo);

            static OffsetInfo None() { return {}; }
            static OffsetInfo GetOffsetInfoByIndex(const OffsetInfo& info, int index);

            float time = 0;  ///< Seconds.
            Vector3 position = kZero;
            Quaternion rotation = kIdentity;  ///< Stored, but not applied.
        };

        Movement3D movement;
        bool autoStart = true;
        OffsetMode offsetMode = OffsetMode::None;
        std::vector<OffsetInfo> offsets;
        Mode mode = Mode::Normal;
        MovementDirection movementDirection = MovementDirection::Forward;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        /// Where a body with this offset is after `time` seconds, relative to the component.
        Pose GetPose(const OffsetInfo& offset, float time) const { return PoseAt(offset, offset.time + time); }

    private:
        struct MovingBody3D {
            Ref<Rigidbody> rigidbody;
            float time = 0;
            int direction = 0;         ///< 1, -1, or 0 while paused.
            int loopingDirection = 1;  ///< -1 on the way back of a ping-pong.
            OffsetInfo offsetInfo;
            Vector3 positionOffset;
        };

        void CollectBodies();
        OffsetInfo OffsetOf(int bodyIndex) const;
        void Run(MovementDirection direction);
        void EnsureRoutine();
        void Step();
        void Advance(MovingBody3D& body);
        void PassEnd(MovingBody3D& body, bool isFarEnd);
        Pose PoseAt(const OffsetInfo& offset, float time) const;

        LogicConnections _connections;
        ActionManager::Routine _updater;
        std::vector<MovingBody3D> _movingBodies;  ///< Filled once, so outputs cannot move its elements.
        BodySelection _selection;
    };
};

}  // namespace Varkel
