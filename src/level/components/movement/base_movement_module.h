#pragma once

#include "core/geometry/curve.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

class Rigidbody2D;

/// What the movers that follow a 2D pose curve share.
struct BaseMovementModule {
    /// What a body does at an end of the path: stop there, jump to the other end and go on, repeat the path from
    /// where it stands, or jump to the other end and stop.
    enum class Mode { Normal, Loop, ContinueFromEnd, ResetOnFinish };

    /// A path over the time from 0 to `duration`.
    struct PoseCurve {
        VARKEL_RECORD(PoseCurve);

        Vector2 Point(float time) const { return {x.Evaluate(time), y.Evaluate(time)}; }

        Curve x = Curve::New();
        Curve y = Curve::New();
        Curve angle = Curve::New();  ///< Degrees; used only with `hasAngle`.
        bool hasAngle = false;
        float duration = 2;  ///< Seconds.
    };

    struct MovingObject {
        float time = 0;  ///< Seconds along the path.
        Ref<Rigidbody2D> body;
        float velocity = 0;    ///< Signed speed factor.
        bool updated = false;  ///< Driven in the last step, so still to be braked.
        Vector2 offset;        ///< Added to the curve's point.
    };

    class BaseData : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(BaseData, BaseComponent);

    public:
        PoseCurve poseCurve;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }

        /// Prepares the curves for evaluation. A path whose `x` has no key list is emptied.
        void EnsureData();

        /// In the level's space.
        Vector2 EvaluatePosition(float time, Vector2 offset) const;
        float EvaluateAngle(float time) const { return poseCurve.angle.Evaluate(time) + _cachedAngle; }

        /// Puts the entry's body at its pose at once.
        void UpdatePose(const MovingObject& entry) const;

    private:
        LogicConnections _connections;
        Quaternion _rotation = kIdentity;
        float _cachedAngle = 0;
    };
};

/// Stores a path and moves nothing.
class PhysicalMovementModule : public ComponentKind<PhysicalMovementModule> {
    VARKEL_TYPE(PhysicalMovementModule, ComponentDefinition);

public:
    class Data : public BaseMovementModule::BaseData {
        VARKEL_TYPE(Data, BaseMovementModule::BaseData);

    public:
        void Start(const InitArgs&) override {}
    };
};

}  // namespace Varkel
