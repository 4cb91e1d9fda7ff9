#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {
class ItemSet;
}

namespace Varkel::Kolvark {

class HoldableCharacter;

/// Makes every walking character of its level wear the enemy skin that the player has equipped.
class EnemySkinManagerComponent : public ComponentKind<EnemySkinManagerComponent> {
    VARKEL_TYPE(EnemySkinManagerComponent, ComponentDefinition);

    static constexpr std::string_view kKey = "c_skin_manager";

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        LogicConnections connections;
        /// The first content of each item is a character's template.
        Ref<ItemSet> itemSet;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

        /// Null when nothing is equipped.
        HoldableCharacter* EquippedCharacter() const;

    private:
        Ref<HoldableCharacter> _equippedCharacter;
    };

    /// Null in a level without one.
    static Data* GetSkinManager(const LevelPlayer& player);
};

}  // namespace Varkel::Kolvark
