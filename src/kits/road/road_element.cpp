/*
 * Turns a stored spot on a road into a tracker, looking up the generator's data by reference among
 * the level's components.
 */
#include "kits/road/road_element.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(RoadElementData, roadGenerator, pieceIndex, percentage);
VARKEL_COMPONENT(BaseRoadElementComponent, rotation, parentIndex, roadGenerator);

void RoadElementData::UpdateTracker(const BaseComponent::InitArgs& args, RoadTracker& tracker) const {
    auto& road = InputObject<RoadGeneratorComponent::Data>(args.components[roadGenerator]);
    // Must precede the update, which reads the road, as components may start before their
    // generator.
    road.EnsureRoad(*args.player);
    tracker.Update(road, pieceIndex, percentage);
}

RoadTracker RoadElementData::CreateTracker(const BaseComponent::InitArgs& args) const {
    // Each call makes a separate tracker, so its receiver can move it freely.
    RoadTracker tracker;
    UpdateTracker(args, tracker);
    return tracker;
}

}  // namespace Varkel
