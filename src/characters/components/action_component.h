#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Acts on the character whose body arrives on an input.
class ActionComponent : public ComponentKind<ActionComponent> {
    VARKEL_TYPE(ActionComponent, ComponentDefinition);

    /// `kThrow` acts only on a carried character.
    enum Input { kRelease, kRagdoll, kKill, kFlatten, kThrow };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        /// Accelerations for one physics step: the way the hand faces, and up.
        float throwForce = 0;
        float upForce = 0;

        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        void Throw(HoldableCharacter& character) const;
    };
};

}  // namespace Varkel::Kolvark
