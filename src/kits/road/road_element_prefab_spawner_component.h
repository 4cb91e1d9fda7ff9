#pragma once

#include "kits/road/road_element.h"
#include "level/components/spawners/prefab_spawner_component.h"

namespace Varkel {

/// Places a template at a spot on a road; its position and rotation are as seen from the road there.
/// A copy with an `IRoadElement` also gets a tracker at the spot.
class RoadElementPrefabSpawnerComponent : public ComponentKind<RoadElementPrefabSpawnerComponent> {
    VARKEL_TYPE(RoadElementPrefabSpawnerComponent, ComponentDefinition);

public:
    class Data : public PrefabSpawnerComponent::Data {
        VARKEL_TYPE(Data, PrefabSpawnerComponent::Data);

    public:
        RoadElementData roadElementData;

        void Start(const InitArgs& args) override;

        /// The road's pose at the spot.
        Pose CalculateAnchorPose(const InitArgs& args);
        /// Where the copy goes.
        Pose CalculatePose(const InitArgs& args) { return CalculateAnchorPose(args) * Pose{position, _rotation}; }
        /// The anchor pose last calculated.
        Pose CurrentPos() const { return _tempTracker.Current(); }

    private:
        RoadTracker _tempTracker;
    };
};

}  // namespace Varkel
