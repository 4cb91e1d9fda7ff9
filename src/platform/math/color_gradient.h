#pragma once

#include <vector>

#include "platform/math/color.h"

namespace Varkel {

struct GradientColorKey {
    Color color = kWhite;
    float time = 0;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    bool operator==(const GradientAlphaKey&) const = default;
};

/// `Fixed` does not blend: it takes the first key at or after the time.
enum class GradientMode { Blend, Fixed };

/// A colour over a time from 0 to 1, with colour and alpha keyed apart, each in order of time.
struct ColorGradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    /// White without colour keys, opaque without alpha keys.
    Color Evaluate(float time) const;

    bool operator==(const ColorGradient&) const = default;
};

}  // namespace Varkel
