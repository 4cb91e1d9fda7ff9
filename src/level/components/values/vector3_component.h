#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Holds a vector. Any input not listed answers with it.
class Vector3Component : public ComponentKind<Vector3Component> {
    VARKEL_TYPE(Vector3Component, ComponentDefinition);

public:
    enum Input { kSet = 10, kAdd, kSubtract, kSend };
    enum Output { kValue };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        bool triggerOnAwake = false;  ///< Sends the vector while it starts.
        bool autoTrigger = false;     ///< Sends the vector whenever it is changed.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        Vector3 GetValue() const { return _value; }
        void SetValue(Vector3 value);

    private:
        Vector3 _value;
        LogicConnections _connections;
    };
};

}  // namespace Varkel
