#pragma once

#include <vector>

#include "core/geometry/bezier_path_3d.h"
#include "core/scheduling/action_manager.h"
#include "level/components/movement/body_selection.h"
#include "level/components/movement/movement_module_interface.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// Drives 2D bodies back and forth along a Bezier path, each with a speed and a place of its own.
class BezierMovementComponent : public ComponentKind<BezierMovementComponent> {
    VARKEL_TYPE(BezierMovementComponent, ComponentDefinition);

public:
    enum Input { kSelect, kForward, kBackward, kStop, kReset, kResetToEnd, kSetDirection, kSetDamping };
    enum Output { kBodies, kReachedEnd, kReachedStart };

    /// What a body does at an end: stop; go round again, or turn back on an open path; repeat the path from where
    /// it stands; or jump to the other end.
    enum class Mode { Normal, Loop, ContinueFromEnd, ResetOnFinish };
    enum class PlayState { Backward = -1, Stopped = 0, Forward = 1, Stopping = 2 };
    enum class IntendedDirection { Backward = -1, None = 0, Forward = 1 };

    /// The angle offsets that make each side of a body lead.
    enum class AlignAxis { Right = 0, Bottom = 90, Left = 180, Top = 270 };

    class Data : public BaseComponent, public IMovementModule, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        class ConnectedBody;
        class Temp;

        float maxSpeed = 3;         ///< In the path's estimated length a second.
        float damping = kInfinity;  ///< How much the speed may change in a second.
        bool autoStart = false;
        Mode mode = Mode::Normal;
        bool enableDebugButtons = false;
        bool applyRotation = false;      ///< Turns the bodies the way they go.
        float forwardAngleOffset = 270;  ///< Degrees added to the heading.
        float backwardAngleOffset = 90;
        BezierPath3D path;  ///< Relative to the component.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }

        /// Every body begins paused at the start of the path, whatever time it is given.
        int AddBody(Rigidbody2D* body, float normalizedTime) override;
        void SetSpeed(int id, float speed) override;
        /// The ids of later bodies go down by one.
        void RemoveBody(int id) override;
        void SetBody(int id, Rigidbody2D* body) override;
        float GetNormalizedTime(int id) const override;

    private:
        void CollectBodies();
        void SetDamping(float value);
        void EnsureRoutine();
        void Step();

        LogicConnections _connections;
        Quaternion _rotation = kIdentity;
        BezierPath3D _path;                                            ///< In world space.
        std::vector<std::shared_ptr<ConnectedBody>> _connectedBodies;  ///< An output may remove the body that fired it.
        ActionManager::Routine _routine;
        BodySelection _selection;
    };
};

}  // namespace Varkel
