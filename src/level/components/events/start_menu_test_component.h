#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Opens the level start menu and fires when the player starts the level from it.
class StartMenuTestComponent : public ComponentKind<StartMenuTestComponent> {
    VARKEL_TYPE(StartMenuTestComponent, ComponentDefinition);

public:
    enum Output { kStarted };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        LogicConnections connections;
        float subscribeDelay = 0;  ///< Seconds before the menu opens.

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        void Subscribe();
    };
};

}  // namespace Varkel
