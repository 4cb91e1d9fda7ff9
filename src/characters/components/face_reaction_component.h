/*
 * Declares a logic component with one input for each expression. The number of the input chooses
 * the expression, and the value that comes with it the character.
 */
#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

/// Gives the character whose body arrives on an input that input's expression.
class FaceReactionComponent : public ComponentKind<FaceReactionComponent> {
    VARKEL_TYPE(FaceReactionComponent, ComponentDefinition);

    enum Input {
        // Each value is a position in HandleInput's table, so a new expression goes to the same
        // place in both.
        kIdle,
        kScared,
        kSuffering,
        kHappy,
        kAngry,
        kStable,
        kAggressive,
        kDead,
        kLaugh,
        kSob,
        kWail,
        kSneaky
    };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;

        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }
    };
};

}  // namespace Varkel::Kolvark
