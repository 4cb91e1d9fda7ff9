#pragma once

#include <string>

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Brings one remote number into a level's logic. It is read at the start; a missing or unreadable one is 0.
class RemoteConfigComponent : public ComponentKind<RemoteConfigComponent> {
    VARKEL_TYPE(RemoteConfigComponent, ComponentDefinition);

    /// Any input not listed answers with the value.
    enum Input { kGet, kSend };
    enum Output { kValue };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        std::string configName;
        /// Sends the value in the frame after the start.
        bool autoTrigger = false;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        LogicConnections _connections;
        float _value = 0;
    };
};

}  // namespace Varkel
