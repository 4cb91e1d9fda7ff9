#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Lets logic links change and read the level's score.
class LevelScoreComponent : public ComponentKind<LevelScoreComponent> {
    VARKEL_TYPE(LevelScoreComponent, ComponentDefinition);

    /// Any input not listed adds one.
    enum Input { kAddOne, kAdd, kSet, kGet };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        /// What this component adds to the level's reachable score.
        float potentialScoreCount = 1;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    };
};

}  // namespace Varkel
