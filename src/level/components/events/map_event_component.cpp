/*
 * Schedules one kLevelStarted event at the start, or nothing at all if that output has no links by
 * then.
 */
#include "level/components/events/map_event_component.h"

#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_COMPONENT(MapEventComponent, _connections);

void MapEventComponent::Data::Start(const InitArgs&) {
    if (!HasLinks(kLevelStarted)) return;
    // With a step of 0.02 s the wait is 0.021 s, which one step cannot cover but two can.
    const float justOverOneStep = Time::PhysicsDelta() + 0.001f;
    Player().GetFixedActionManager().DoTimedAction(justOverOneStep, nullptr, [this] { Fire(kLevelStarted); });
}

}  // namespace Varkel
