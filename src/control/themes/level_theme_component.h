#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

class LevelThemeAsset;

/// Gives a level a theme of its own choosing, from the start or on a signal.
class LevelThemeComponent : public ComponentKind<LevelThemeComponent> {
    VARKEL_TYPE(LevelThemeComponent, ComponentDefinition);

    /// The second takes the index of one of the current theme's other skies.
    enum Input { kApplyTheme, kFadeToAuxSkybox };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        Ref<LevelThemeAsset> theme;
        /// Seconds.
        float skyboxTransitionTime = 2;
        /// The level opens with this theme; of several, the first counts.
        bool overrideOnAwake = true;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }
    };
};

}  // namespace Varkel::Kolvark
