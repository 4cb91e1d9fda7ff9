/*
 * Converts between the stored key list and the AnimationCurve that Evaluate reads, which is built
 * on request and does not follow later changes to the keys by itself.
 */
#include "core/geometry/curve.h"

#include "platform/assets/content_reader.h"

namespace Varkel {

VARKEL_FIELDS(Curve, _keys);
VARKEL_FIELDS(Curve::Keyframe, time, value, inTangent, outTangent);

void Curve::ReadContent(const Json& json, ContentReader& reader) {
    UpdateKeys(reader.Read<AnimationCurve>(json));
    _curve.reset();  // Only the keys are stored, so a curve from content must behave as its copies do.
}

void Curve::EnsureInit(bool forced) {
    // Copies of a Curve share the built curve; a forced rebuild replaces only this one's pointer.
    if (!_curve || forced) _curve = std::make_shared<AnimationCurve>(ToAnimationCurve());
}

AnimationCurve Curve::ToAnimationCurve() const {
    AnimationCurve curve;
    if (!_keys) return curve;
    for (const Keyframe& key : *_keys) curve.keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (!_curve) throw NullReferenceError("The curve has not been built: call EnsureInit first.");
    return _curve->Evaluate(time);
}

void Curve::UpdateKeys(AnimationCurve curve) {
    _keys.emplace();
    // The keys are copied out first, because the next line moves them away.
    for (const auto& key : curve.keys) _keys->push_back({key.time, key.value, key.inTangent, key.outTangent});
    _curve = std::make_shared<AnimationCurve>(std::move(curve));
}

}  // namespace Varkel
