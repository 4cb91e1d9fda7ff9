#pragma once

#include <optional>
#include <string_view>

namespace Varkel {

/// How a value travels from one key to the next.
enum class Ease {
    Smooth,  ///< Flows through the keys without overshooting, and settles at the ends and at turning points.
    Linear,
    Step,  ///< Holds, then jumps on reaching the key.
    In,
    Out,
    InOut,
    InBack,   ///< Winds up backwards first.
    OutBack,  ///< Overshoots, then returns.
    Bounce,
    Elastic,
};

/// The ease that content calls `name`: "smooth", "outBack" and so on.
std::optional<Ease> EaseNamed(std::string_view name);

/// How far the value has travelled when `progress` (0 to 1) of the time has passed.
float ApplyEase(Ease ease, float progress);

}  // namespace Varkel
