/*
 * Builds and samples curves between two listed end points by placing them in the world and leaving
 * the curve itself to RoadGeneratorComponent.
 */
#include "kits/road/basic_road_piece.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BasicRoadPiece, endPoints, roadCubicness);

void BasicRoadPiece::UpdateBezier(BezierPath3D& path, int endpoint1, int endpoint2) {
    const Pose pose = GetTransform().GetPose();
    RoadGeneratorComponent::UpdateBezier(path, pose * endPoints.at(endpoint1), pose * endPoints.at(endpoint2),
                                         roadCubicness);
}

Pose BasicRoadPiece::SampleFromPose(float percentage, const Pose& pose, int endpoint1, int endpoint2) {
    // Uses the caller's pose, not the piece's transform, so a piece can be sampled where it does
    // not stand.
    return RoadGeneratorComponent::SampleBezier(pose * endPoints.at(endpoint1), pose * endPoints.at(endpoint2),
                                                roadCubicness, percentage);
}

}  // namespace Varkel
