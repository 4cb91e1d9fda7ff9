#pragma once

#include "level/components/spawners/prefab_spawner_component.h"

namespace Varkel {

class ItemSet;

/// Places the first content of the item that the player has equipped from a set.
class ItemSetSpawnerComponent : public ComponentKind<ItemSetSpawnerComponent> {
    VARKEL_TYPE(ItemSetSpawnerComponent, ComponentDefinition);

    class Data : public PrefabSpawnerComponent::BaseData {
        VARKEL_TYPE(Data, PrefabSpawnerComponent::BaseData);

        Ref<ItemSet> set;

        void Start(const InitArgs& args) override;
    };
};

}  // namespace Varkel
