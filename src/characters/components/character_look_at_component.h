#pragma once

#include "level/runtime/component_definition.h"
#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

class HoldableCharacter;

/// For a template: makes a character follow something with its eyes from the first frame on.
class CharacterLookAtModuleDriver : public Behaviour {
    VARKEL_TYPE(CharacterLookAtModuleDriver, Behaviour);

    Ref<HoldableCharacter> chr;
    Ref<Transform> target;

private:
    void OnFirstFrame() override;
};

/// Makes a character look at something.
class CharacterLookAtComponent : public ComponentKind<CharacterLookAtComponent> {
    VARKEL_TYPE(CharacterLookAtComponent, ComponentDefinition);

    enum Input { kStartLooking, kStopLooking };
    /// Asked once, when the level has started.
    enum Output { kGetCharacter, kGetTarget };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        /// Seconds that the turn takes.
        float time = 3;
        /// Whether the head then goes on following.
        bool sticky = true;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        Ref<HoldableCharacter> _chr;
        Ref<Transform> _target;
    };
};

}  // namespace Varkel::Kolvark
