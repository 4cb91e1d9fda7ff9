/*
 * Serves a Line3D as a road piece, converting between the line's space, the piece's space and the
 * world. EnsureInit prepares the path, the cached conversion and the mesh once, and the road
 * queries call it first because they may arrive before OnCreate. End points and samples go through
 * LineToLocal, whereas UpdateBezier copies the path straight into world space.
 */
#include "kits/road/line_3d_road_piece.h"

#include "kits/road/road_tracker.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(Line3DRoadPiece::SimpleSetup, enabled, length, deltaHeight, turnDegree);
VARKEL_FIELDS(Line3DRoadPiece, line, endOffset, alignEndPoints, simpleSetup);

void Line3DRoadPiece::SimpleSetup::Apply(Line3D& target) const {
    const Vector3 exit{std::sin(turnDegree * kDeg2Rad), 0, std::cos(turnDegree * kDeg2Rad)};
    // Half the way from start to end, so that the points at -end and +end centre the path. Length
    // 10, no turn and a height change of 2 give (0, 1, 5). The directions have no y, so both ends
    // stay level even on a slope.
    const Vector3 end = WithY((kForward + exit) * (length / 2), deltaHeight) / 2.f;
    const auto point = [this](Vector3 position, Vector3 direction) -> BezierPath3D::Point {
        const Vector3 arm = direction * (kCubicness * length);
        return {position, position - arm, position + arm};
    };
    target.path.Points().Clear();
    target.path.Points().Add(point(-end, kForward));
    target.path.Points().Add(point(end, exit));
    target.path.controlMode = BezierPath3D::ControlMode::Mirrored;
    target.SetDirty();
}

void Line3DRoadPiece::OnCreate() {
    EnsureInit();
    if (alignEndPoints) AlignEndPoints();
}

void Line3DRoadPiece::EnsureInit() {
    // The flag is set only once there is a line, so a call made without one leaves setup to a
    // later call.
    if (!line || std::exchange(_initialized, true)) return;
    CalculateLineToLocalMatrix();
    if (simpleSetup.enabled) simpleSetup.Apply(*line);
    RebuildMesh();
}

void Line3DRoadPiece::AlignEndPoints() {
    line->AlignEndPoints();
    line->SetDirty();
    RebuildMesh();
}

void Line3DRoadPiece::OnChildDisabled() {
    if (alignEndPoints) AlignEndPoints();
}

void Line3DRoadPiece::RebuildMesh() {
    // A template is only ever asked for its end points.
    if (!GetSceneObject().IsTemplate()) line->ReconstructImmediate();
}

void Line3DRoadPiece::CalculateLineToLocalMatrix() {
    _lineToLocal = GetTransform().WorldToLocal() * line->GetTransform().LocalToWorld();
    // Kept apart from the matrix, which also carries scale.
    _lineToLocalRotation = Inverse(GetTransform().Rotation()) * line->GetTransform().Rotation();
}

Pose Line3DRoadPiece::LineToLocal(const Pose& pose) const {
    return {MultiplyPoint(_lineToLocal, pose.position), _lineToLocalRotation * pose.rotation};
}

Pose Line3DRoadPiece::BezierPose(int index, float progress, bool reversed) const {
    const BezierPath3D& path = line->path;
    const Vector3 direction = path.EvaluateDerivative(index, 0);
    // With an offset of 0.05 on a path of four points, index 3 reads segment 2 at 0.95, and index
    // 0 reversed reads segment 0 at 0.05.
    return {reversed ? path.Evaluate(index, progress) : path.Evaluate(index - 1, 1 - progress),
            LookRotation(reversed ? -direction : direction, path.EvaluateNormal(index, 0))};
}

Pose Line3DRoadPiece::GetLocalEndPoint(int index) {
    EnsureInit();
    const bool isStart = index != 1;
    // The start is reversed because end points face out of the piece, against the path's direction
    // there. Any index but 1 means the start.
    return LineToLocal(BezierPose(isStart ? 0 : line->path.Points().Count() - 1, endOffset, isStart));
}

void Line3DRoadPiece::UpdateBezier(BezierPath3D& path, int, int) {
    EnsureInit();
    const Transform& space = line->GetTransform();
    ExposedList<BezierPath3D::Point>& points = path.Points();
    points.Clear();
    for (const BezierPath3D::Point& point : line->path.Points()) {
        points.Add({space.TransformPoint(point.position), space.TransformPoint(point.leftControl),
                    space.TransformPoint(point.rightControl), point.normalOffset});
    }
    points.First().position = path.Evaluate(0, endOffset);
    points.Last().position = path.Evaluate(points.Count() - 2, 1 - endOffset);
    path.controlMode = line->path.controlMode;
    path.normalAlgorithm = line->path.normalAlgorithm;
}

Pose Line3DRoadPiece::SampleFromPose(float percentage, const Pose& pose, int, int) {
    EnsureInit();
    if (!line || line->path.Points().Count() < 2) return pose;
    const Pose onLine = RoadTracker::PoseOn(line->path, RoadTracker::Locate(line->path, percentage));
    // LineToLocal divides out the piece's scale, so it is handed over here to be applied again
    // along with the pose.
    return RoadTracker::TransformPose(LineToLocal(onLine), pose, GetTransform().LocalScale());
}

}  // namespace Varkel
