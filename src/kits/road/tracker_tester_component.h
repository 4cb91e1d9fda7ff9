#pragma once

#include "kits/road/road_tracker.h"

namespace Varkel {

/// For trying out a road: flies a cube along it, with a leap at every tap.
class TrackerTesterComponent : public ComponentKind<TrackerTesterComponent> {
    VARKEL_TYPE(TrackerTesterComponent, ComponentDefinition);

public:
    /// Link it to the `kNewTracker` input of a road that has started.
    enum Output { kTracker };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        LogicConnections connections;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &connections; }

    private:
        void Update();

        RoadTracker _tracker;
        Ref<Transform> _test;
    };
};

}  // namespace Varkel
