/*
 * Finds the normal at a place on a 3D path. GetNormal takes a raw vector from the path's chosen
 * algorithm, turns it about the path's direction by the user's angle, then flips it if asked and
 * normalises it. The iterative algorithm depends on the whole path before the place, so it carries
 * a frame along from the start, caches samples of it and blends the two nearest. A lookup rebuilds
 * that cache first if the path's points or closed flag have changed.
 */
#include "core/geometry/bezier_path_3d.h"
#include "platform/math/quaternion.h"

namespace Varkel {
namespace {

/// A closed path whose ends differ by fewer degrees than this is left as it is.
constexpr float kNegligibleTwist = 0.1f;

/// Mirrors `v` in the plane across `normal`, which may have any length; a zero one mirrors nothing.
Vector3 Mirror(Vector3 v, Vector3 normal) {
    // Twice the part along the normal is taken away: for v (1, 2, 0) and normal (0, 3, 0) the
    // squared length is 9 and the dot product 6, so y loses 4 and the result is (1, -2, 0).
    const float sqrLength = SqrLength(normal);
    return sqrLength > kTinyLength * kTinyLength ? v - 2 / sqrLength * Dot(normal, v) * normal : v;
}

}  // namespace

Vector3 BezierPath3D::NormalModule::GetNormal(const BezierPath3D& path, int index, float progress) {
    if (path.normalAlgorithm == NormalAlgorithmType::None) return kZero;
    const Vector3 normal =
        RotateNormalForUserAngles(path, index, progress, GetNormalFromAlgorithm(path, index, progress));
    return Normalize(path.flipNormals ? -normal : normal);
}

Vector3 BezierPath3D::NormalModule::GetNormalFromAlgorithm(const BezierPath3D& path, int index, float progress) {
    switch (path.normalAlgorithm) {
        case NormalAlgorithmType::None: return kUp;
        case NormalAlgorithmType::ConstantVector: return path.constantVector;
        case NormalAlgorithmType::TangentAlgorithm: return EvaluateTangentAlgorithm(path, index, progress);
        case NormalAlgorithmType::IterativeReflectionAlgorithm:
            return EvaluateIterativeReflectionAlgorithm(path, index, progress);
    }
    return kZero;
}

Vector3 BezierPath3D::NormalModule::RotateNormalForUserAngles(const BezierPath3D& path, int index, float progress,
                                                              Vector3 normal) {
    return AngleAxis(path.EvaluateNormalOffset(index, progress), path.EvaluateDirection(index, progress)) * normal;
}

Vector3 BezierPath3D::NormalModule::EvaluateTangentAlgorithm(const BezierPath3D& path, int index, float progress) {
    const Vector3 direction = path.EvaluateDirection(index, progress);
    // The double product keeps the part of constantVector that is square to the direction: along
    // (1, 0, 0), a constant of (3, 4, 0) gives (0, 4, 0), then (0, 1, 0). The two must not be
    // parallel, or nothing is left to normalise.
    return Normalize(Cross(Cross(direction, path.constantVector), direction));
}

Vector3 BezierPath3D::NormalModule::EvaluateIterativeReflectionAlgorithm(const BezierPath3D& path, int index,
                                                                         float progress) {
    CheckIndex(index, path.SegmentCount());
    EnsureCacheOfIterativeReflectionAlgorithm(path);
    const float place = Clamp01(progress) * CacheDensity;
    // The cap at CacheDensity - 1 lets progress 1 blend fully into the sample that follows, which
    // is the next segment's first or the path's closing one.
    const int below = Clamp(FloorToInt(place), 0, CacheDensity - 1);
    const auto sample = [&](int offset) {
        return _normalsCache.array[std::min(index * CacheDensity + offset, _normalsCache.Count() - 1)];
    };
    return Normalize(LerpUnclamped(sample(below), sample(below + 1), place - static_cast<float>(below)));
}

// The double reflection method: one mirror carries the frame to the next sample, a second lines its tangent up.
void BezierPath3D::NormalModule::EnsureCacheOfIterativeReflectionAlgorithm(const BezierPath3D& path) {
    const std::span<const Point> points = path.Points().Span();
    // flipNormals is applied after the cache is read, so a change of it needs no rebuild.
    if (_cachedClosed == path.closed && std::ranges::equal(_cachedPoints, points)) return;
    _cachedPoints.assign(points.begin(), points.end());
    _cachedClosed = path.closed;
    _normalsCache.ClearFast();

    Vector3 position = path.Evaluate(0, 0);
    Vector3 tangent = path.EvaluateDirection(0, 0);
    Vector3 reference = kUp;
    const auto advanceTo = [&](int index, float progress) {
        const Vector3 step = path.Evaluate(index, progress) - position;
        const Vector3 nextTangent = path.EvaluateDirection(index, progress);
        // On the first call the position and tangent have not changed, so both mirrors do nothing
        // and the frame starts from kUp.
        reference = Mirror(Mirror(reference, step), nextTangent - Mirror(tangent, step));
        position += step;
        tangent = nextTangent;
        return Normalize(Cross(reference, tangent));
    };

    for (int k = 0; k < path.SegmentCount() * CacheDensity; ++k) {
        _normalsCache.Add(advanceTo(k / CacheDensity, static_cast<float>(k % CacheDensity) / CacheDensity));
    }
    // This must precede the closing sample: it measures the twist at the last sample, which would
    // otherwise be a copy of the first and show none.
    if (path.closed) SpreadClosingTwist(path);
    _normalsCache.Add(path.closed ? _normalsCache.First() : advanceTo(path.SegmentCount() - 1, 1));
}

void BezierPath3D::NormalModule::SpreadClosingTwist(const BezierPath3D& path) {
    const float twist = SignedAngle(_normalsCache.Last(), _normalsCache.First(), path.EvaluateDirection(0, 0));
    if (std::abs(twist) <= kNegligibleTwist) return;
    const int last = _normalsCache.Count() - 1;
    for (int k = 1; k <= last; ++k) {
        const Vector3 direction =
            path.EvaluateDirection(k / CacheDensity, static_cast<float>(k % CacheDensity) / CacheDensity);
        // The first sample stays put and the last takes the whole twist: with 40 samples and a
        // twist of 30 degrees, sample 13 turns by 13/39 of it, 10 degrees.
        const float share = static_cast<float>(k) / static_cast<float>(last);
        _normalsCache.array[k] = Normalize(AngleAxis(twist * share, direction) * _normalsCache.array[k]);
    }
}

}  // namespace Varkel
