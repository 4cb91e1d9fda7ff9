/*
 * Walks along a path by length or by share of a segment, holding its place as a segment index and
 * a progress from 0 to 1 within it. The public moves all end in Move, which crosses segment
 * borders and keeps what it could not use in _leftover when the path runs out. The first move only
 * arrives at the starting place, so a loop that moves before it reads visits that place too.
 */
#include "core/geometry/bezier_path_3d.h"

namespace Varkel {
namespace {

/// Where a walker stands on a path that has no segment.
constexpr int kNowhere = 10;

}  // namespace

BezierPath3D::SegmentEnumerator::SegmentEnumerator(const BezierPath3D& path, float defaultMovement, int index,
                                                   float progress)
    : _path(&path),
      _index(path.Points().Count() < 2 ? kNowhere : index),
      _progress(progress),
      _movement(defaultMovement) {}

const BezierPath3D& BezierPath3D::SegmentEnumerator::Path() const {
    if (!_path) throw NullReferenceError("The walker has no path.");
    return *_path;
}

bool BezierPath3D::SegmentEnumerator::MoveForward(float movementLength) {
    return Move(movementLength, /*forward=*/true, /*byLength=*/true);
}

bool BezierPath3D::SegmentEnumerator::MoveBackward(float movementLength) {
    return Move(movementLength, /*forward=*/false, /*byLength=*/true);
}

bool BezierPath3D::SegmentEnumerator::MoveForwardByPercent(float percent) {
    return Move(percent, /*forward=*/true, /*byLength=*/false);
}

bool BezierPath3D::SegmentEnumerator::MoveBackwardByPercent(float percent) {
    return Move(percent, /*forward=*/false, /*byLength=*/false);
}

// With segments of length 4 and 6, moving 5 forward from the middle of the first uses 2 there and
// 3 of the second, ending at progress 0.5. Moving 10 instead stops at the end with a leftover of 2
// and returns false.
bool BezierPath3D::SegmentEnumerator::Move(float amount, bool forward, bool byLength) {
    if (!std::exchange(_initialized, true)) return true;
    while (true) {
        const float length = byLength ? CurrentSegmentLength() : 1;
        const float ahead = length * (forward ? 1 - _progress : _progress);
        // An amount that just reaches the border goes on to the next segment, so landing exactly
        // on the path's end returns false with no leftover. For amounts of zero or more this also
        // keeps a segment of zero length out of the division.
        if (amount < ahead) {
            _progress += (forward ? amount : -amount) / length;
            _leftover = 0;
            return true;
        }
        amount -= ahead;
        if (!(forward ? TryIncrementIndex() : TryDecrementIndex())) {
            _progress = forward ? 1 : 0;
            _leftover = amount;
            return false;
        }
        _progress = forward ? 0 : 1;
    }
}

bool BezierPath3D::SegmentEnumerator::MoveBezierBySmallAmount(float amount) {
    if (!std::exchange(_initialized, true)) return true;
    const float speed = Length(CurrentDerivative());
    // The curve stands still where a control lies on its anchor; dividing by that would leap to the end of the path.
    if (speed <= kTinyLength) return MoveForward(amount);
    const bool moved = MoveForwardByPercent(amount / speed);
    // The move counted in shares of a segment, so the leftover is turned back into a length with
    // the speed measured before moving.
    _leftover *= speed;
    return moved;
}

bool BezierPath3D::SegmentEnumerator::TryIncrementIndex() {
    if (_index >= Path().SegmentCount() - 1) return false;
    ++_index;
    return true;
}

bool BezierPath3D::SegmentEnumerator::TryDecrementIndex() {
    if (_index <= 0) return false;
    --_index;
    return true;
}

void BezierPath3D::SegmentEnumerator::RollForth() {
    _index = Path().SegmentCount() - 1;
    _progress = 1;
}

float BezierPath3D::SegmentEnumerator::CurrentSegmentLength() const {
    const BezierPoints points = Path().GetBezierPoints(_index);
    return EstimateCurveLength(points.a1, points.c1, points.c2, points.a2);
}

float BezierPath3D::SegmentEnumerator::CalculateTotalLength() {
    float total = 0;
    // CurrentSegmentLength reads _index, so the sum moves the walker itself and ends past the last
    // segment; Reset has to follow.
    for (_index = 0; _index < Path().SegmentCount(); ++_index) total += CurrentSegmentLength();
    Reset();
    return total;
}

}  // namespace Varkel
