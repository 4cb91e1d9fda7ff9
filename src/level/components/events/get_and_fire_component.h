#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Pulls a value through one output and pushes it through the other.
class GetAndFireComponent : public ComponentKind<GetAndFireComponent> {
    VARKEL_TYPE(GetAndFireComponent, ComponentDefinition);

public:
    enum Input { kTrigger };
    enum Output { kGet, kFire };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        bool triggerAtStart = false;  ///< Fires once in the frame after the start.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        void Trigger() { Fire(kFire, Fire(kGet)); }

    private:
        LogicConnections _connections;
    };
};

}  // namespace Varkel
