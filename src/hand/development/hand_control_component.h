#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel::Kolvark {

class HandCharacter;

/// Keyboard control of the hand for test levels: K, L, M, N, O and P pose it, S stops it, H hides it, T throws what it
/// holds, and R drops a character and swaps how stiff it is.
class HandControlComponent : public ComponentKind<HandControlComponent> {
    VARKEL_TYPE(HandControlComponent, ComponentDefinition);

    enum Input { kToggleStop };
    enum Output { kHand };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        float holdableReleaseForce = 500;
        float muscleSpring = 50;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        void HandleKeys();
        void ToggleStop() const;
        void Throw() const;
        void DropAndSwapSpring();

        Ref<HandCharacter> _hand;
        float idleSpeedMultiplayer = 0;
        float baseMuscleSpring = 0;
    };
};

}  // namespace Varkel::Kolvark
