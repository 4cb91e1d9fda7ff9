#pragma once

#include <span>

#include "core/containers/exposed_list.h"

namespace Varkel {

/// Picks a random index with a chance in proportion to its weight.
class WeightedSelector {
public:
    /// The one shared by the running game; leave it empty for the next user with `SelectAndReset`.
    static WeightedSelector& Instance();

    WeightedSelector() = default;
    explicit WeightedSelector(std::span<const float> weights) { AddWeights(weights); }

    void AddWeight(float weight);
    void AddWeights(std::span<const float> weights);
    void Reset();

    /// Always draws one random number. Gives 0 when there are no weights.
    int SelectNext() const;
    int SelectAndReset();

private:
    ExposedList<float> _weights;
    float _totalWeight = 0;
};

}  // namespace Varkel
