/*
 * Swaps the trigger between its authored radius and the alternative one, and logs trigger events
 * under this object's own name, not the visitor's.
 */
#include "control/debug/benches/trigger_event_tests.h"

#include "platform/base/log.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark::Test {

VARKEL_FIELDS(TriggerEventTests, trigger, sizeModule);
VARKEL_FIELDS(TriggerEventTests::SizeModule, enabled, period, alternativeSize);

void TriggerEventTests::SizeModule::Update(const TriggerEventTests& owner) {
    // Strictly more than the period must pass: with a period of 1, a step at exactly 1 second
    // after the last flip changes nothing.
    if (!enabled || Time::PhysicsNow() - _lastFlipTime <= period) return;
    _lastFlipTime = Time::PhysicsNow();
    _alternativeSize = !_alternativeSize;
    owner.trigger->SetRadius(_alternativeSize ? alternativeSize : owner._triggerRadius);
}

void TriggerEventTests::LogEvent(std::string_view event) const {
    Log::Info("trigger {} fired: {} ({})", event, GetSceneObject().Name(), GetType().fullName);
}

}  // namespace Varkel::Kolvark::Test
