#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

class Rigidbody2D;

/// Offers a 2D body's position and velocity to the wiring. Any input not listed gives it another body.
class Rigidbody2DOperationsComponent : public ComponentKind<Rigidbody2DOperationsComponent> {
    VARKEL_TYPE(Rigidbody2DOperationsComponent, ComponentDefinition);

public:
    enum Input { kSetBody, kGetPosition, kSetPosition, kSteerTo, kSetVelocity };

    /// Asked in the first physics step, unless a body has been given by then.
    enum Output { kBody };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        LogicConnections _connections;
        Ref<Rigidbody2D> _rb;
    };
};

}  // namespace Varkel
