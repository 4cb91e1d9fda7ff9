/*
 * Looks up colour and alpha separately by binary search in two key lists, then joins them, so the
 * two may have different numbers of keys and different times.
 */
#include "platform/math/color_gradient.h"

#include <algorithm>

namespace Varkel {
namespace {

template <class Key, class T>
T Sample(const std::vector<Key>& keys, T Key::*value, float time, GradientMode mode) {
    if (keys.empty()) return Key{}.*value;
    const auto next = std::ranges::lower_bound(keys, time, {}, &Key::time);
    if (next == keys.end()) return keys.back().*value;
    // At or before the first key there is nothing to blend from. Leaving here also keeps `next -
    // 1` inside the list.
    if (next == keys.begin() || mode == GradientMode::Fixed) return *next.*value;
    const Key& previous = *(next - 1);
    return Lerp(previous.*value, *next.*value, InverseLerp(previous.time, next->time, time));
}

}  // namespace

Color ColorGradient::Evaluate(float time) const {
    const Color color = Sample(colorKeys, &GradientColorKey::color, time, mode);
    return color.WithAlpha(Sample(alphaKeys, &GradientAlphaKey::alpha, time, mode));
}

}  // namespace Varkel
