#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

class ContentReader;
class Json;

/// An `AnimationCurve` in a form that level records can store.
class Curve {
    VARKEL_RECORD(Curve);

public:
    struct Keyframe {
        VARKEL_RECORD(Keyframe);

        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    static constexpr const char* c_keyArrayName = "_keys";

    /// Has no key list, and so is not valid.
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {}
    /// Valid, with no keys.
    static Curve New() { return Curve(std::vector<Keyframe>()); }

    const std::optional<std::vector<Keyframe>>& Keys() const { return _keys; }
    bool IsValid() const { return _keys.has_value(); }

    /// Builds the curve that `Evaluate` reads.
    void EnsureInit(bool forced = false);
    AnimationCurve ToAnimationCurve() const;
    /// Needs `EnsureInit` or `UpdateKeys` first.
    float Evaluate(float time) const;
    /// Takes over `curve` and its keys.
    void UpdateKeys(AnimationCurve curve);

    /// Written as an `AnimationCurve` is.
    void ReadContent(const Json& json, ContentReader& reader);

private:
    std::optional<std::vector<Keyframe>> _keys;
    std::shared_ptr<const AnimationCurve> _curve;
};

}  // namespace Varkel
