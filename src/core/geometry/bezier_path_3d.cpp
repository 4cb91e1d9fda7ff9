/*
 * Loads a chain of cubic Bezier segments, places its automatic controls and evaluates it. In
 * automatic mode the controls are computed last, over whatever the content gave, and a later
 * change to the points needs UpdateControlsForAuto again. Evaluation by index first gathers the
 * four positions of one segment and then applies the cubic formulas, while normals come from a
 * separate module.
 */
#include "core/geometry/bezier_path_3d.h"

#include "core/containers/stored_array.h"
#include "platform/assets/content_reader.h"

namespace Varkel {

VARKEL_FIELDS(BezierPath3D, closed, _points, autoControlLength, controlMode, normalAlgorithm, flipNormals,
              constantVector);
VARKEL_FIELDS(BezierPath3D::Point, position, leftControl, rightControl, normalOffset);
VARKEL_FIELDS(BezierPath3D::PointList, _count, array, lastSweepTime);

void BezierPath3D::Point::ReadContent(const Json& json, ContentReader& reader) {
    position = json.IsArray() ? reader.Read<Vector3>(json) : reader.ReadOr(json, "position", kZero);
    // Set before the fields are read, so that controls given there win over this default.
    leftControl = rightControl = position;
    if (!json.IsArray()) reader.ReadFields(json, *this);
}

void BezierPath3D::PointList::ReadContent(const Json& json, ContentReader& reader) {
    reader.Read(json, array);
    _count = array.Length();
}

void BezierPath3D::ReadContent(const Json& json, ContentReader& reader) {
    if (json.IsArray()) {
        reader.Read(json, _points);
        controlMode = ControlMode::Automatic;
    } else {
        reader.ReadFields(json, *this);
    }
    if (controlMode == ControlMode::Automatic) UpdateControlsForAuto();
}

void BezierPath3D::UpdateControlsForAuto() {
    // An open end aims at an imagined neighbour just beyond itself.
    constexpr float kOvershoot = 0.01f;
    const int last = _points.Count() - 1;
    if (last < 1) return;
    const auto at = [this](int index) { return _points.array[index].position; };
    // With points at 0 and 10 the neighbour lies at -0.1, so the first point's controls land at
    // -0.03 and 3 for the default reach of 0.3.
    const Vector3 beforeFirst = closed ? at(last) : at(0) + (at(0) - at(1)) * kOvershoot;
    const Vector3 afterLast = closed ? at(0) : at(last) + (at(last) - at(last - 1)) * kOvershoot;
    for (int i = 0; i <= last; ++i) {
        UpdateControlsForAuto(_points.array[i], i > 0 ? at(i - 1) : beforeFirst, i < last ? at(i + 1) : afterLast);
    }
}

void BezierPath3D::UpdateControlsForAuto(Point& p, Vector3 prev, Vector3 next) const {
    // Both offsets are made unit length so that a far neighbour does not pull harder than a near
    // one. The two controls then lie on one line through the point, which keeps the path smooth
    // there.
    const Vector3 direction = Normalize(Normalize(next - p.position) - Normalize(prev - p.position));
    p.leftControl = p.position - direction * Distance(prev, p.position) * autoControlLength;
    p.rightControl = p.position + direction * Distance(next, p.position) * autoControlLength;
}

BezierPath3D::BezierPoints BezierPath3D::GetBezierPoints(int index) const {
    const int count = _points.Count();
    CheckIndex(index, 2 * count - 1);
    // The remainder wraps, whether or not the path is closed: of four points, index 3 joins the
    // last to the first and index 5 is segment 1 again.
    const Point& first = _points.array[index % count];
    const Point& second = _points.array[(index + 1) % count];
    return {first.position,  first.rightControl, second.leftControl,
            second.position, first.normalOffset, second.normalOffset};
}

Vector3 BezierPath3D::Evaluate(int index, float progress) const {
    return EvaluateCurve(GetBezierPoints(index), progress);
}

Vector3 BezierPath3D::EvaluateDerivative(int index, float progress) const {
    return EvaluateDerivative(GetBezierPoints(index), progress);
}

Vector3 BezierPath3D::EvaluateDirection(int index, float progress) const {
    return Normalize(EvaluateDerivative(index, progress));
}

Vector3 BezierPath3D::EvaluateNormal(int index, float progress) const {
    return _normalModule.GetNormal(*this, index, progress);
}

Vector3 BezierPath3D::EvaluateNormal(NormalModule module, int index, float progress) const {
    // Works on its own copy of the module, so samples it builds are gone after the call.
    return module.GetNormal(*this, index, progress);
}

float BezierPath3D::EvaluateNormalOffset(int index, float progress) const {
    const BezierPoints points = GetBezierPoints(index);
    // From 350 to 10 degrees this passes through 360, not 180.
    return LerpAngle(points.normalOffset1, points.normalOffset2, progress);
}

Vector3 BezierPath3D::EvaluateCurve(const BezierPoints& points, float t) {
    return EvaluateCurve(points.a1, points.c1, points.c2, points.a2, t);
}

Vector3 BezierPath3D::EvaluateCurve(Vector3 a1, Vector3 c1, Vector3 c2, Vector3 a2, float t) {
    const float s = 1 - t;
    return s * s * s * a1 + 3 * s * s * t * c1 + 3 * s * t * t * c2 + t * t * t * a2;
}

Vector3 BezierPath3D::EvaluateDerivative(const BezierPoints& points, float t) {
    const float s = 1 - t;
    // Not unit length: for a straight segment with controls at the thirds it equals the chord
    // throughout. A control that lies on its anchor makes it zero at that end.
    return 3 * s * s * (points.c1 - points.a1) + 6 * s * t * (points.c2 - points.c1) +
           3 * t * t * (points.a2 - points.c2);
}

Vector3 BezierPath3D::EvaluateCurveSecondDerivative(Vector3 a1, Vector3 c1, Vector3 c2, Vector3 a2, float t) {
    // Changes linearly with t, and is zero throughout for four evenly spaced points on a line.
    return 6 * (1 - t) * (a1 - 2.f * c1 + c2) + 6 * t * (c1 - 2.f * c2 + a2);
}

float BezierPath3D::EstimateCurveLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    return 0.5f * (Distance(p0, p1) + Distance(p1, p2) + Distance(p2, p3)) + Distance(p0, p3);
}

}  // namespace Varkel
