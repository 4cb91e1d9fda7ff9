#pragma once

#include <string>
#include <vector>

// Marks that tell an authoring tool what a number in a field stands for. Nothing reads them while the game runs.

namespace Varkel {

/// An animation id of the owner's `AAnimation`.
struct AnimationAttribute {
    bool includeNone = false;
};

/// An `AnimationSpliter`, with labels for its divisions.
struct AnimationSpliterAttribute {
    std::vector<std::string> constantIndexNames;
};

/// An animator state.
struct AnimatorStateAttribute {
    /// The label of the empty choice.
    std::string noneOption = "none";
};

struct AnimatorFloatParameterAttribute : AnimatorStateAttribute {};
struct AnimatorBoolParameterAttribute : AnimatorStateAttribute {};
struct AnimatorIntParameterAttribute : AnimatorStateAttribute {};
struct AnimatorTriggerAttribute : AnimatorStateAttribute {};

}  // namespace Varkel
