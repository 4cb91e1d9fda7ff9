#pragma once

#include <vector>

namespace Varkel {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes in value per unit of time. An infinite one makes its segment a step.
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

/// What a curve does beyond its first or last key.
enum class WrapMode { Clamp, Loop, PingPong };

/// A function of time made of cubic segments between keys.
struct AnimationCurve {
    /// In order of time.
    std::vector<Keyframe> keys;
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts in order and returns the index, or -1 when a key already has that time.
    int AddKey(Keyframe key);
    /// Sets each key's slopes from its neighbours, so that the curve is smooth and never overshoots a key.
    void SmoothTangents();
    /// Sets the slopes so that straight lines join the keys.
    void LinearTangents();

    bool operator==(const AnimationCurve&) const = default;
};

}  // namespace Varkel
