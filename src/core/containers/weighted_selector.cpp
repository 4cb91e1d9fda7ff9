/*
 * Keeps a running total beside the weights, so that a draw needs only one walk, adding weights up
 * until they reach the drawn number.
 */
#include "core/containers/weighted_selector.h"

#include "platform/scene/engine.h"

namespace Varkel {

WeightedSelector& WeightedSelector::Instance() {
    return Engine::Get<WeightedSelector>();
}

void WeightedSelector::AddWeight(float weight) {
    _weights.Add(weight);
    _totalWeight += weight;
}

void WeightedSelector::AddWeights(std::span<const float> weights) {
    for (float weight : weights) AddWeight(weight);
}

void WeightedSelector::Reset() {
    _weights.ClearFast();
    _totalWeight = 0;
}

int WeightedSelector::SelectNext() const {
    const float drawn = Random().Range(0.f, _totalWeight);
    float sum = 0;
    // With weights 1 and 3 the total is 4; a draw of 2.5 passes the sum 1 and stops at 4, giving
    // index 1.
    for (int i = 0; i < _weights.Count(); ++i) {
        sum += _weights.array[i];
        if (drawn <= sum) return i;
    }
    return _weights.Count();
}

int WeightedSelector::SelectAndReset() {
    const int index = SelectNext();
    Reset();
    return index;
}

}  // namespace Varkel
