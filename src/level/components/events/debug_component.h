#pragma once

#include <string>

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Logs whatever arrives on any input.
class DebugComponent : public ComponentKind<DebugComponent> {
    VARKEL_TYPE(DebugComponent, ComponentDefinition);

public:
    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::string label;
        bool useLabelAsFormat = false;  ///< The value takes the place of "{0}" in the label instead of following it.

        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    };
};

}  // namespace Varkel
