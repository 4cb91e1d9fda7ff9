#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Lets logic links change the level's challenge count. Values are cut toward zero.
class LevelAchievementComponent : public ComponentKind<LevelAchievementComponent> {
    VARKEL_TYPE(LevelAchievementComponent, ComponentDefinition);

    /// Any input not listed adds one.
    enum Input { kAddOne, kAdd, kSet };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        /// What this component adds to the level's reachable count.
        int maxPotentialValue = 1;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    };
};

}  // namespace Varkel
