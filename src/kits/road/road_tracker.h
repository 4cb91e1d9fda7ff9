#pragma once

#include <memory>

#include "core/geometry/bezier_path_3d.h"
#include "kits/road/road_generator_component.h"

namespace Varkel {

/// A place on a built road that can move forward along it.
///
/// Copies share the curve of the current item, so move only a tracker that was constructed for you. A move is false
/// once it has reached the road's end, where the tracker then rests. A road without items is all end.
class RoadTracker {
public:
    /// On no road: only `Update` may be used.
    RoadTracker() = default;
    /// At the road's start.
    explicit RoadTracker(RoadGeneratorComponent::Data& road);
    RoadTracker(RoadGeneratorComponent::Data& road, int pieceIndex, float piecePercentage);

    Ref<RoadGeneratorComponent::Data> roadGenerator;

    bool IsValid() const { return !roadGenerator.IsEmpty(); }
    int CurrentItemIndex() const { return _currentItem; }
    /// From 0 to 1 along the current item.
    float CurrentPercentage() const;
    /// From 0 to 1 along the road, as if all items were equally long.
    float AproximateProgress() const;
    /// Looks along the road and leans with its banking.
    Pose Current() const;

    /// False on the last item.
    bool SwitchToNextItem();
    /// Goes to the start of another item; the current one is left as it is.
    void JumpToItem(int index);
    /// The first move after this only stands on the new place.
    void SetLocation(int pieceIndex, float piecePercentage);
    /// `SetLocation` on any road.
    void Update(RoadGeneratorComponent::Data& road, int pieceIndex, float piecePercentage);

    /// In a path's estimated lengths, of which a straight unit of road has one and a half.
    bool MoveForward(float amount) { return Move(&Walker::MoveForward, amount); }
    /// In curve segments, whatever their length.
    bool MoveForwardByPercent(float amount) { return Move(&Walker::MoveForwardByPercent, amount); }
    /// In world units, for steps that are short beside the curve's bends.
    bool MoveForwardSmallAmount(float amount) { return Move(&Walker::MoveBezierBySmallAmount, amount); }
    bool MoveNext() { return MoveForward(1); }

    /// Takes `pose` out of the space of a scaled parent.
    static Pose TransformPose(const Pose& pose, const Pose& parentPose, Vector3 parentScl) {
        return parentPose * Pose{parentScl * pose.position, pose.rotation};
    }
    /// The place `percentage` (0 to 1) of the way through the segments of an open path.
    static BezierPath3D::SegmentInfo Locate(const BezierPath3D& path, float percentage);
    static Pose PoseOn(const BezierPath3D& path, BezierPath3D::SegmentInfo place);

private:
    using Walker = BezierPath3D::SegmentEnumerator;

    bool Move(bool (Walker::*move)(float), float amount);

    int _currentItem = -1;
    std::shared_ptr<BezierPath3D> _bezierPath;
    Walker _enumerator;
};

}  // namespace Varkel
