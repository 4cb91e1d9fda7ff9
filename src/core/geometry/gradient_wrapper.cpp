/*
 * Converts between the stored colour and alpha keys and a ColorGradient, which is cached on first
 * use.
 */
#include "core/geometry/gradient_wrapper.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(GradientWrapper, colorKeys, alphaKeys, mode);
VARKEL_FIELDS(GradientWrapper::ColorKey, time, color);
VARKEL_FIELDS(GradientWrapper::AlphaKey, time, alpha);

const ColorGradient& GradientWrapper::EnsureInit(bool forced) {
    // The key lists and mode are public and edits to them are not noticed, so after one the caller
    // must pass forced to see it.
    if (!_gradient || forced) _gradient = ToGradient();
    return *_gradient;
}

ColorGradient GradientWrapper::ToGradient() const {
    ColorGradient gradient{.mode = mode};
    for (const ColorKey& key : colorKeys) gradient.colorKeys.push_back({key.color, key.time});
    for (const AlphaKey& key : alphaKeys) gradient.alphaKeys.push_back({key.alpha, key.time});
    return gradient;
}

void GradientWrapper::UpdateValues(ColorGradient gradient) {
    colorKeys.clear();
    alphaKeys.clear();
    for (const GradientColorKey& key : gradient.colorKeys) colorKeys.emplace_back(key.color, key.time);
    for (const GradientAlphaKey& key : gradient.alphaKeys) alphaKeys.emplace_back(key.alpha, key.time);
    mode = gradient.mode;
    // Moved last, since the loops above still read its keys; the cache then matches the lists
    // without a rebuild.
    _gradient = std::move(gradient);
}

}  // namespace Varkel
