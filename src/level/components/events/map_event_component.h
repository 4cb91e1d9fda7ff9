#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Fires once in the level's second physics step, when joints and movers have found their bodies.
class MapEventComponent : public ComponentKind<MapEventComponent> {
    VARKEL_TYPE(MapEventComponent, ComponentDefinition);

public:
    enum Output { kLevelStarted };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        LogicConnections _connections;
    };
};

}  // namespace Varkel
