#pragma once

#include "kits/road/road_generator_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// A road piece of any shape, whose end points are written out.
class BasicRoadPiece : public Behaviour, public RoadGeneratorComponent::IRoadPiece {
    VARKEL_TYPE(BasicRoadPiece, Behaviour);

public:
    /// In the piece's space, facing out of it.
    std::vector<Pose> endPoints;
    float roadCubicness = 0.3f;

    int EndPointCount() const override { return static_cast<int>(endPoints.size()); }
    Pose GetLocalEndPoint(int index) override { return endPoints.at(index); }
    /// The curve leaves out the piece's scale.
    void UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) override;
    Pose SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) override;
};

}  // namespace Varkel
