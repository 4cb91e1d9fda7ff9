#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Lets logic links finish the level, and passes the first finish on.
class LevelManagerComponent : public ComponentKind<LevelManagerComponent> {
    VARKEL_TYPE(LevelManagerComponent, ComponentDefinition);

    /// Any input not listed wins.
    enum Input { kWin, kLose };
    enum Output { kWon, kLost };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        LogicConnections _connections;
    };
};

}  // namespace Varkel
