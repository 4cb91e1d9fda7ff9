#pragma once

#include "level/runtime/component_definition.h"
#include "platform/base/event.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Marks one character as the impostor by repainting it.
class CPICharacterMorpherComponent : public ComponentKind<CPICharacterMorpherComponent> {
    VARKEL_TYPE(CPICharacterMorpherComponent, ComponentDefinition);

    static constexpr std::string_view kExtraKey = "cpi_chr";

    /// Asked in the first physics step, so the character's component must come earlier in the level.
    enum Output { kGetCharacter };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        Color impostorColor, impostorColorAccent;
        /// All zero stands for the colour itself.
        Color emissionColor = kClear;
        Color emissionAccentColor = kClear;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }

        HoldableCharacter* Character() const;
        /// Calls back as soon as the impostor is known, which may be now.
        void Subscribe(std::function<void(HoldableCharacter&)> listener);

    private:
        void LateStart();

        LogicConnections _connections;
        Ref<HoldableCharacter> _character;
        Event<HoldableCharacter&> _listeners;
    };

    /// Null in a level without one.
    static Data* GetForPlayer(const LevelPlayer& player);
};

}  // namespace Varkel::Kolvark
