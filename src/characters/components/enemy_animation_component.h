/*
 * Declares a logic component whose inputs each choose an idle animation, save for one that ends
 * the override. The number of the input says which animation, and the value that comes with it
 * says whose.
 */
#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

/// Makes the character whose body arrives on an input idle in that input's animation.
class EnemyAnimationComponent : public ComponentKind<EnemyAnimationComponent> {
    VARKEL_TYPE(EnemyAnimationComponent, ComponentDefinition);

    enum Input {
        // The values are positions in the table that HandleInput builds, so a change of order has
        // to be made in both.
        kBee,
        kCement,
        kDance,
        kLookUp,
        kGrinder,
        kLaugh,
        kPaper,
        kPoisoned,
        kStruggle,
        kClear,
        kDropKick,
        kSit,
        kFidget,
        kConvulse,
        kKneel,
        kShiver,
        kDash,
        kPiranha,
        kCollectMoney
    };
    enum Output { kStarted };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }
    };
};

}  // namespace Varkel::Kolvark
