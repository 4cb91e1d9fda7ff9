#pragma once

#include <string>
#include <vector>

#include "level/runtime/component_definition.h"

namespace Varkel {
class Sprite;
}

namespace Varkel::Kolvark {

class CPINametag;

/// A showcase level piece: a name tag over every enemy.
class CPIComponent : public ComponentKind<CPIComponent> {
    VARKEL_TYPE(CPIComponent, ComponentDefinition);

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        Ref<CPINametag> Nametag;
        /// The first enemies' names and flags, in the order in which they joined; the rest draw theirs at random.
        std::vector<std::string> nameOverrides;
        std::vector<Ref<Sprite>> flagOverrides;

        void Start(const InitArgs& args) override;
        /// Copies the template's names and flags into the overrides, to be edited from there.
        void PopulateArraysFromPrefab();

    private:
        void LateStart();

        Ref<LevelPlayer> _player;
    };
};

}  // namespace Varkel::Kolvark
