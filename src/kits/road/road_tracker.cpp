/*
 * Follows a built road one item at a time. `_bezierPath` holds the curve of the current item and
 * `_enumerator` the place on it; JumpToItem refills the first and restarts the second. Move
 * carries what is left of a step over to the next item, and a `_currentItem` of -1 means that no
 * item has been taken up.
 */
#include "kits/road/road_tracker.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace Varkel {

RoadTracker::RoadTracker(RoadGeneratorComponent::Data& road)
    : roadGenerator(road), _bezierPath(std::make_shared<BezierPath3D>()) {
    _bezierPath->Points().SetCount(2);
    // From -1 this takes up item 0; on an empty road it changes nothing.
    SwitchToNextItem();
}

RoadTracker::RoadTracker(RoadGeneratorComponent::Data& road, int pieceIndex, float piecePercentage)
    : RoadTracker(road) {
    SetLocation(pieceIndex, piecePercentage);
}

float RoadTracker::CurrentPercentage() const {
    const auto [index, progress] = _enumerator.Current();
    // Halfway through the second of four segments gives (1 + 0.5) / 4 = 0.375.
    return (static_cast<float>(index) + progress) / static_cast<float>(_bezierPath->SegmentCount());
}

float RoadTracker::AproximateProgress() const {
    if (_currentItem < 0) return 1;
    return (CurrentPercentage() + static_cast<float>(_currentItem)) / static_cast<float>(roadGenerator->items.size());
}

Pose RoadTracker::Current() const {
    if (_currentItem < 0) return {roadGenerator->position, roadGenerator->rotation};
    return PoseOn(*_bezierPath, _enumerator.Current());
}

bool RoadTracker::SwitchToNextItem() {
    if (_currentItem + 1 >= std::ssize(roadGenerator->items)) return false;
    JumpToItem(_currentItem + 1);
    return true;
}

void RoadTracker::JumpToItem(int index) {
    if (index == _currentItem) return;
    // The lookup comes before `_currentItem` changes, so an index out of range throws and leaves
    // the tracker where it was.
    const RoadGeneratorComponent::Item& item = roadGenerator->items.at(index);
    _currentItem = index;

    if (auto* piece = item.instance->GetComponent<RoadGeneratorComponent::IRoadPiece>()) {
        piece->UpdateBezier(*_bezierPath, 0, 1);
    } else {
        const auto& source = roadGenerator->prefabReferences[item.id];
        const Pose pose = item.instance->GetTransform().GetPose();
        // The scale is taken from the template rather than the copy, whose z is negative when
        // flipped; the curve therefore still runs from start to end.
        const Vector3 scale = source.res->GetTransform().LocalScale();
        RoadGeneratorComponent::UpdateBezier(*_bezierPath, TransformPose(source.StartPose(), pose, scale),
                                             TransformPose(source.EndPose(), pose, scale),
                                             roadGenerator->defaultCubicness);
    }
    _enumerator = _bezierPath->GetEnumerator(0);
    // An enumerator's first move only takes up its place. Spending that move here lets the next
    // one cover its full amount.
    _enumerator.MoveForward(0);
}

void RoadTracker::SetLocation(int pieceIndex, float piecePercentage) {
    JumpToItem(pieceIndex);
    const auto [index, progress] = Locate(*_bezierPath, piecePercentage);
    _enumerator = _bezierPath->GetEnumerator(0, index, progress);
}

void RoadTracker::Update(RoadGeneratorComponent::Data& road, int pieceIndex, float piecePercentage) {
    if (!_bezierPath) {
        *this = RoadTracker(road);
    } else if (roadGenerator != Ref(road)) {
        roadGenerator = road;
        // Forgetting the item makes JumpToItem rebuild the curve even when the index is the same
        // on the new road.
        _currentItem = -1;
    }
    SetLocation(pieceIndex, piecePercentage);
}

bool RoadTracker::Move(bool (Walker::*move)(float), float amount) {
    if (_currentItem < 0) return false;
    while (!(_enumerator.*move)(amount)) {
        // A step of 10 with 4 left on this item goes on with 6 on the next, and may cross several
        // short items in one call.
        amount = _enumerator.Leftover();
        if (!SwitchToNextItem()) return false;
    }
    return true;
}

// With 4 segments, 0.6 gives 2.4, so segment 2 at progress 0.4. A percentage of 1 gives segment 3
// at progress 1.
BezierPath3D::SegmentInfo RoadTracker::Locate(const BezierPath3D& path, float percentage) {
    const int segments = path.Points().Count() - 1;
    const float along = static_cast<float>(segments) * percentage;
    // The very end belongs to the last segment; the one after it would lead back to the first point.
    const int index = std::min(FloorToInt(along), segments - 1);
    return {index, along - static_cast<float>(index)};
}

Pose RoadTracker::PoseOn(const BezierPath3D& path, BezierPath3D::SegmentInfo place) {
    const auto [index, progress] = place;
    return {path.Evaluate(index, progress),
            LookRotation(path.EvaluateDerivative(index, progress), path.EvaluateNormal(index, progress))};
}

}  // namespace Varkel
