#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Draws numbers from a range.
class RandomComponent : public ComponentKind<RandomComponent> {
    VARKEL_TYPE(RandomComponent, ComponentDefinition);

public:
    enum Input { kGet, kSend };
    enum Output { kValue };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        LogicConnections connections;
        float minValue = 0;
        float maxValue = 1;
        bool triggerAtStart = false;  ///< Sends one number in the frame after the start.
        int seed = 0;  ///< 0 draws from the shared sequence. Any other seed always gives the same number.

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

        float GetRandom() const;
    };
};

}  // namespace Varkel
