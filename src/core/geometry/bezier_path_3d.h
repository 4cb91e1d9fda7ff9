#pragma once

#include <vector>

#include "core/containers/exposed_list.h"
#include "platform/math/vector.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;

/// A chain of cubic Bezier segments, in whichever space its owner chooses. Segment i runs from point i to the next.
class BezierPath3D {
    VARKEL_RECORD(BezierPath3D);

public:
    /// Only `Automatic` means anything at run time; the other two are for editing tools.
    enum class ControlMode { Automatic, Mirrored, Aligned, Free };

    enum class NormalAlgorithmType {
        None,                          ///< The zero vector.
        ConstantVector,                ///< `constantVector` as it is.
        TangentAlgorithm,              ///< The part of `constantVector` that lies across the path.
        IterativeReflectionAlgorithm,  ///< Twists as little as possible along the path.
    };

    struct Point {
        VARKEL_RECORD(Point);

        Vector3 position = kZero;
        /// The controls are positions, not offsets.
        Vector3 leftControl = kZero;
        Vector3 rightControl = kZero;
        /// Degrees by which the normal is rolled about the path here.
        float normalOffset = 0;

        /// A position alone, or the fields; controls that are left out lie on the position.
        void ReadContent(const Json& json, ContentReader& reader);
        bool operator==(const Point&) const = default;
    };

    struct PointList : ExposedList<Point> {
        VARKEL_RECORD(PointList);

        /// A list of points.
        void ReadContent(const Json& json, ContentReader& reader);
    };

    /// One segment: anchor, control, control, anchor.
    struct BezierPoints {
        Vector3 a1, c1, c2, a2;
        float normalOffset1 = 0;
        float normalOffset2 = 0;
    };

    struct SegmentInfo {
        int index = 0;
        float progress = 0;
    };

    /// Works out normals, and keeps the samples that the iterative algorithm needs for as long as the shape stays.
    class NormalModule {
    public:
        /// Samples in each segment.
        static constexpr int CacheDensity = 20;

        Vector3 GetNormal(const BezierPath3D& path, int index, float progress);
        /// Before the points' offsets and the flip; up for `None`.
        Vector3 GetNormalFromAlgorithm(const BezierPath3D& path, int index, float progress);
        static Vector3 RotateNormalForUserAngles(const BezierPath3D& path, int index, float progress, Vector3 normal);
        static Vector3 EvaluateTangentAlgorithm(const BezierPath3D& path, int index, float progress);
        Vector3 EvaluateIterativeReflectionAlgorithm(const BezierPath3D& path, int index, float progress);
        void EnsureCacheOfIterativeReflectionAlgorithm(const BezierPath3D& path);
        void ClearCache() { _cachedPoints.clear(); }

    private:
        void SpreadClosingTwist(const BezierPath3D& path);

        ExposedList<Vector3> _normalsCache{0};
        std::vector<Point> _cachedPoints;
        bool _cachedClosed = false;
    };

    /// A place on a path, which must outlive it and stay where it is. The first move of any kind only stands on the
    /// start. A move that runs off either end stops there, keeps the rest in `Leftover` and returns false; a closed
    /// path does not wrap. Lengths are those of `EstimateCurveLength`.
    class SegmentEnumerator {
    public:
        SegmentEnumerator() = default;
        SegmentEnumerator(const BezierPath3D& path, float defaultMovement, int index = 0, float progress = 0);

        bool MoveForward(float movementLength);
        bool MoveBackward(float movementLength);
        /// Moves by a share of a segment, whatever its length.
        bool MoveForwardByPercent(float percent);
        bool MoveBackwardByPercent(float percent);
        /// A short step measured with the curve's true speed at this place.
        bool MoveBezierBySmallAmount(float amount);
        bool MoveNext() { return MoveForward(_movement); }
        /// Backward when `movement` is negative.
        bool MoveNext(float movement) { return movement >= 0 ? MoveForward(movement) : MoveBackward(-movement); }

        bool TryIncrementIndex();
        bool TryDecrementIndex();
        /// Goes back to before the start of the first segment.
        void Reset() { *this = SegmentEnumerator(Path(), _movement); }
        /// Jumps to the end of the last segment.
        void RollForth();

        float CurrentSegmentLength() const;
        /// Also does a `Reset`.
        float CalculateTotalLength();

        /// What the last move could not use.
        float Leftover() const { return _leftover; }
        void SetLeftover(float value) { _leftover = value; }

        SegmentInfo Current() const { return {_index, _progress}; }
        Vector3 CurrentPoint() const { return Path().Evaluate(_index, _progress); }
        Vector3 CurrentDerivative() const { return Path().EvaluateDerivative(_index, _progress); }
        Vector3 CurrentDirection() const { return Path().EvaluateDirection(_index, _progress); }
        Vector3 CurrentNormal() const { return Path().EvaluateNormal(_index, _progress); }
        float CurrentNormalOffset() const { return Path().EvaluateNormalOffset(_index, _progress); }

    private:
        const BezierPath3D& Path() const;
        bool Move(float amount, bool forward, bool byLength);

        const BezierPath3D* _path = nullptr;
        int _index = 0;
        float _progress = 0;
        float _movement = 0;
        float _leftover = 0;
        bool _initialized = false;
    };

    /// Adds a segment from the last point back to the first.
    bool closed = false;
    /// How far an automatic control reaches toward the neighbouring point, as a share of the distance.
    float autoControlLength = 0.3f;
    ControlMode controlMode = ControlMode::Free;
    NormalAlgorithmType normalAlgorithm = NormalAlgorithmType::TangentAlgorithm;
    bool flipNormals = false;
    Vector3 constantVector = kUp;

    ExposedList<Point>& Points() { return _points; }
    const ExposedList<Point>& Points() const { return _points; }
    int SegmentCount() const { return _points.Count() - (closed ? 0 : 1); }
    BezierPath3D Clone() const { return *this; }

    SegmentEnumerator GetEnumerator(float defaultMovement, int index = 0, float progress = 0) const {
        return {*this, defaultMovement, index, progress};
    }

    /// Places every control so that the path runs smoothly through the points.
    void UpdateControlsForAuto();
    void UpdateControlsForAuto(Point& p, Vector3 prev, Vector3 next) const;

    BezierPoints GetBezierPoints(int index) const;
    Vector3 Evaluate(int index, float progress) const;
    Vector3 EvaluateDerivative(int index, float progress) const;
    Vector3 EvaluateDirection(int index, float progress) const;
    Vector3 EvaluateNormal(int index, float progress) const;
    Vector3 EvaluateNormal(NormalModule module, int index, float progress) const;
    /// In degrees, blended between the segment's points the short way round.
    float EvaluateNormalOffset(int index, float progress) const;

    static Vector3 EvaluateCurve(const BezierPoints& points, float t);
    static Vector3 EvaluateCurve(Vector3 a1, Vector3 c1, Vector3 c2, Vector3 a2, float t);
    static Vector3 EvaluateDerivative(const BezierPoints& points, float t);
    static Vector3 EvaluateCurveSecondDerivative(Vector3 a1, Vector3 c1, Vector3 c2, Vector3 a2, float t);
    /// Half the control polygon plus the chord: one and a half times a straight segment's true length. Speeds and
    /// spacings in levels are given in this measure.
    static float EstimateCurveLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

    /// The fields, or just a list of points for an open `Automatic` path. Automatic controls are placed on loading.
    void ReadContent(const Json& json, ContentReader& reader);

private:
    PointList _points;
    mutable NormalModule _normalModule;
};

}  // namespace Varkel
