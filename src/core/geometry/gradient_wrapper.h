#pragma once

#include <optional>
#include <vector>

#include "platform/math/color_gradient.h"
#include "platform/reflect/reflected.h"

namespace Varkel {

/// A `ColorGradient` in a form that level records can store.
class GradientWrapper {
    VARKEL_RECORD(GradientWrapper);

public:
    using Color = Varkel::Color;

    struct ColorKey {
        VARKEL_RECORD(ColorKey);

        float time = 0;
        Color color;

        ColorKey() = default;
        ColorKey(Color color, float time) : time(time), color(color) {}
    };

    struct AlphaKey {
        VARKEL_RECORD(AlphaKey);

        float time = 0;
        float alpha = 0;

        AlphaKey() = default;
        AlphaKey(float alpha, float time) : time(time), alpha(alpha) {}
    };

    static constexpr const char* c_colorKeysName = "colorKeys";
    static constexpr const char* c_alphaKeysName = "alphaKeys";
    static constexpr const char* c_modeName = "mode";

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    /// The gradient, built from the keys on first use or when `forced`.
    const ColorGradient& EnsureInit(bool forced = false);
    ColorGradient ToGradient() const;
    /// Takes over `gradient`, its keys and its mode.
    void UpdateValues(ColorGradient gradient);

private:
    std::optional<ColorGradient> _gradient;
};

}  // namespace Varkel
