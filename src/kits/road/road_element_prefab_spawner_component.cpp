/*
 * Spawns a template at a road spot: the anchor pose from the tracker is combined with the
 * component's own offset, and the copy is placed under the player.
 */
#include "kits/road/road_element_prefab_spawner_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/instantiate.h"

namespace Varkel {

VARKEL_COMPONENT(RoadElementPrefabSpawnerComponent, roadElementData);

void RoadElementPrefabSpawnerComponent::Data::Start(const InitArgs& args) {
    const Pose pose = CalculatePose(args);
    const auto place = [&](SceneObject& copy) {
        _instance = copy.GetTransform();
        _instance->SetLocalPose(pose);
        _instance->SetLocalScale(_scale);
    };
    SceneObject& copy = Instantiate(res->GetSceneObject(), {.parent = &args.player->GetTransform(), .prepare = place});
    copy.SetActive(true);

    // Tested first because a road element is also an IComponentExtension; the `else` keeps it from
    // being started twice. It gets its own tracker, separate from `_tempTracker`.
    if (auto* element = copy.GetComponent<IRoadElement>()) {
        element->Start(args);
        element->SetTracker(roadElementData.CreateTracker(args), {position, _rotation});
    } else if (auto* extension = copy.GetComponent<IComponentExtension>()) {
        extension->Start(args);
    }
}

Pose RoadElementPrefabSpawnerComponent::Data::CalculateAnchorPose(const InitArgs& args) {
    roadElementData.UpdateTracker(args, _tempTracker);
    return CurrentPos();
}

}  // namespace Varkel
