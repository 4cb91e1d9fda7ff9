#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

/// Makes the character whose body arrives on an input idle in that input's animation.
class VictimAnimationComponent : public ComponentKind<VictimAnimationComponent> {
    VARKEL_TYPE(VictimAnimationComponent, ComponentDefinition);

    enum Input { kSurrender, kApplaud, kShout, kFlee, kFallBack, kFallForward, kWalk };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;

        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }
    };
};

}  // namespace Varkel::Kolvark
