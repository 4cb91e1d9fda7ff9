/*
 * Runs `Trigger` on the kTrigger input or a frame after the start. kGet is fired first, because
 * its answer is the value that kFire sends.
 */
#include "level/components/events/get_and_fire_component.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(GetAndFireComponent, _connections, triggerAtStart);

void GetAndFireComponent::Data::Start(const InitArgs&) {
    if (triggerAtStart) OnNextFrame([this] { Trigger(); });
}

Value GetAndFireComponent::Data::HandleInput(ILogicComponent*, int index, const Value&) {
    if (index == kTrigger) Trigger();
    return {};
}

}  // namespace Varkel
