#pragma once

#include "kits/road/road_tracker.h"

namespace Varkel {

/// A behaviour that can be put on a road. It is started first, and then given a tracker to keep.
class IRoadElement : public IComponentExtension {
public:
    /// `localOffset` is where it stands as seen from the tracker.
    virtual void SetTracker(RoadTracker tracker, const Pose& localOffset) = 0;

protected:
    ~IRoadElement() = default;
};

/// A spot on a road.
struct RoadElementData {
    VARKEL_RECORD(RoadElementData);

    ElementReference roadGenerator;
    int pieceIndex = 0;
    float percentage = 0;  ///< From 0 to 1 along the piece.

    /// Puts `tracker` on the spot, building the road first if its generator has yet to start.
    void UpdateTracker(const BaseComponent::InitArgs& args, RoadTracker& tracker) const;
    RoadTracker CreateTracker(const BaseComponent::InitArgs& args) const;
};

/// A component that belongs to one placed piece of a road.
class BaseRoadElementComponent : public ComponentKind<BaseRoadElementComponent> {
    VARKEL_TYPE(BaseRoadElementComponent, ComponentDefinition);

public:
    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Quaternion rotation = kIdentity;
        int parentIndex = 0;  ///< The road's item.
        ElementReference roadGenerator;

        void Start(const InitArgs&) override {}
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }
        virtual void RoadCreated(RoadGeneratorComponent::Data&) {}
    };
};

}  // namespace Varkel
