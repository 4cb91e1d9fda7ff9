/*
 * Evaluates keyed curves and computes the slopes of their keys. `Evaluate` first brings the time
 * into the range of the keys, then finds the two keys around it and blends them. Its binary search
 * relies on `keys` being in order of time, which `AddKey` keeps.
 */
#include "platform/math/animation_curve.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace Varkel {
namespace {

float Wrap(float offset, float length, WrapMode mode) {
    // A single key has no length to repeat over, so it is clamped to offset 0.
    if (mode == WrapMode::Clamp || length <= 0) return Clamp(offset, 0, length);
    return mode == WrapMode::Loop ? Repeat(offset, length) : PingPong(offset, length);
}

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    // This must come before the arithmetic, where an infinite slope times zero would give NaN.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // Smooth step alone is flat at both keys; the bend adds their slopes and vanishes at t = 0 and
    // t = 1. From 0 to 1 over one unit with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 =
    // 0.25, a straight line.
    const float bend = (from.outTangent * (1 - t) - to.inTangent * t) * t * (1 - t) * span;
    return SmoothStep(from.value, to.value, t) + bend;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return EaseInOut(timeStart, value, timeEnd, value);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve curve = EaseInOut(timeStart, valueStart, timeEnd, valueEnd);
    curve.LinearTangents();
    return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // The slopes stay at their default of 0, which makes the curve ease at both ends.
    return {{{timeStart, valueStart}, {timeEnd, valueEnd}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start || time > end) time = start + Wrap(time - start, end - start, time < start ? preWrap : postWrap);

    // The first key strictly later than `time`, so the segment's span is above zero even when two
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Keyframe::time);
    if (place != keys.end() && place->time == key.time) return -1;
    const auto index = static_cast<int>(place - keys.begin());
    keys.insert(place, key);
    return index;
}

void AnimationCurve::SmoothTangents() {
    LinearTangents();
    for (Keyframe& key : keys) {
        // The harmonic mean of the two slopes, flat at a peak, keeps each segment monotonic.
        const float product = key.inTangent * key.outTangent;
        // Slopes 1 and 3 give 2 * 3 / 4 = 1.5; slopes 1 and -1 have a negative product and give 0.
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
}

void AnimationCurve::LinearTangents() {
    if (keys.size() < 2) return;
    for (std::size_t i = 1; i < keys.size(); ++i)
        keys[i - 1].outTangent = keys[i].inTangent = Slope(keys[i - 1], keys[i]);
    // The end keys have a slope on one side only. Copying it lets the mean in `SmoothTangents`
    // return that same slope.
    keys.front().inTangent = keys.front().outTangent;
    keys.back().outTangent = keys.back().inTangent;
}

}  // namespace Varkel
