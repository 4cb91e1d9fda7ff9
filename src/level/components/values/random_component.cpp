/*
 * Draws a number between the two limits on request, and also on the next frame after the start if
 * `triggerAtStart` is set.
 */
#include "level/components/values/random_component.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {

VARKEL_COMPONENT(RandomComponent, connections, minValue, maxValue, triggerAtStart, seed);

void RandomComponent::Data::Start(const InitArgs&) {
    if (triggerAtStart) OnNextFrame([this] { Fire(kValue, GetRandom()); });
}

Value RandomComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == kGet) return GetRandom();
    if (index == kSend) Fire(kValue, GetRandom());
    return {};
}

float RandomComponent::Data::GetRandom() const {
    // A non-zero seed builds a new generator for each call, so the same seed and limits give the
    // same number again.
    return seed == 0 ? Random().Range(minValue, maxValue) : RandomGenerator(seed).Range(minValue, maxValue);
}

}  // namespace Varkel
