/*
 * Lets the base class spawn its objects, then hangs them under one placed piece of a road a step
 * later.
 */
#include "kits/road/road_piece_multiple_prefab_spawner_component.h"

#include "kits/road/road_generator_component.h"
#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"

namespace Varkel {

VARKEL_COMPONENT(RoadPieceMultiplePrefabSpawnerComponent, parentIndex, roadGenerator);

void RoadPieceMultiplePrefabSpawnerComponent::Data::Start(const InitArgs& args) {
    OnNextStep([this] { DelayedStart(); });
    MultiplePrefabSpawnerComponent::Data::Start(args);
}

void RoadPieceMultiplePrefabSpawnerComponent::Data::DelayedStart() {
    const auto& road = InputObject<RoadGeneratorComponent::Data>(Siblings()[roadGenerator]);
    // `at` throws when `parentIndex` is not an item of the road.
    Transform& piece = road.items.at(parentIndex).instance->GetTransform();
    for (const auto& object : objects) {
        // Local poses are kept, so an object at (1, 0, 0) under its old parent ends at (1, 0, 0)
        // in the piece's space.
        if (object.instance) object.instance->GetTransform().SetParent(&piece, Keep::Local);
    }
}

}  // namespace Varkel
