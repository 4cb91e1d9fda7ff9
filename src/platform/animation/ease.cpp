/*
 * Turns the names used in content into eases, and maps progress onto curves that, rounding aside,
 * all lead from 0 to 1.
 */
#include "platform/animation/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Varkel {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// A cubic that dips a tenth below zero before it rises.
float WindUp(float t) {
    constexpr float kPull = 1.7f;
    return t * t * ((kPull + 1) * t - kPull);
}

}  // namespace

std::optional<Ease> EaseNamed(std::string_view name) {
    // The index found is cast to Ease, so the order must match the enum: "inOut" at index 5 is
    // Ease::InOut.
    constexpr std::array<std::string_view, 10> kNames = {"smooth", "linear", "step",    "in",     "out",
                                                         "inOut",  "inBack", "outBack", "bounce", "elastic"};
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<Ease>(found - kNames.begin());
}

float ApplyEase(Ease ease, float progress) {
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::Step: return progress < 1 ? 0 : 1;
        case Ease::In: return progress * progress * progress;
        case Ease::Out: return 1 - left * left * left;
        case Ease::Smooth:
        case Ease::InOut: return progress * progress * (3 - 2 * progress);
        case Ease::InBack: return WindUp(progress);
        case Ease::OutBack: return 1 - WindUp(left);
        // The cosine is zero where 3.5 * progress * progress is 0.5, 1.5, 2.5 or 3.5, so the value
        // touches 1 near progress 0.38, 0.65 and 0.85, and lands on it at 1.
        case Ease::Bounce: return 1 - left * std::abs(std::cos(3.5f * kPi * progress * progress)) * (1 - progress / 2);
        case Ease::Elastic: return 1 - left * left * left * std::cos(5 * kPi * progress);
    }
    return progress;
}

}  // namespace Varkel
