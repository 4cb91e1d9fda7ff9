#pragma once

#include "level/components/spawners/multiple_prefab_spawner_component.h"

namespace Varkel {

/// A `MultiplePrefabSpawnerComponent` whose objects stand in the space of one placed piece of a road.
class RoadPieceMultiplePrefabSpawnerComponent : public ComponentKind<RoadPieceMultiplePrefabSpawnerComponent> {
    VARKEL_TYPE(RoadPieceMultiplePrefabSpawnerComponent, ComponentDefinition);

public:
    class Data : public MultiplePrefabSpawnerComponent::Data {
        VARKEL_TYPE(Data, MultiplePrefabSpawnerComponent::Data);

    public:
        int parentIndex = 0;  ///< The road's item.
        ElementReference roadGenerator;

        /// The objects move onto the piece in the next physics step, when the road is sure to be built.
        void Start(const InitArgs& args) override;

    private:
        void DelayedStart();
    };
};

}  // namespace Varkel
