#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Holds a number and sends it when it changes.
class NumberComponent : public ComponentKind<NumberComponent> {
    VARKEL_TYPE(NumberComponent, ComponentDefinition);

public:
    enum Input { kSet = 10, kAdd, kSubtract, kSend, kIncrement, kDecrement, kGet = 20 };
    enum Output { kValue };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Flags. `TriggerOnAwake` sends once in the first physics step; `TriggerManually` keeps changes quiet.
        enum class Mode { None = 0, TriggerOnAwake = 1, TriggerManually = 2, Both = 3 };

        Mode triggerOnAwake = Mode::None;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }

        float GetValue() const { return _value; }
        void SetValue(float value);
        bool HasMode(Mode mode) const { return (static_cast<int>(triggerOnAwake) & static_cast<int>(mode)) != 0; }

    private:
        void OnValueChanged() { Fire(kValue, _value); }

        LogicConnections _connections;
        float _value = 0;
    };
};

/// A number that stands for a physics layer.
class LayerComponent : public ComponentKind<NumberComponent> {
    VARKEL_TYPE(LayerComponent, ComponentDefinition);
};

/// A number that stands for a set of physics layers.
class LayerMaskComponent : public ComponentKind<NumberComponent> {
    VARKEL_TYPE(LayerMaskComponent, ComponentDefinition);
};

}  // namespace Varkel
