/*
 * Hands the scene's drag threshold to the PointerRouter on being enabled; later changes to the
 * field wait for the next enabling.
 */
#include "platform/ui/pointer/event_system.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"
#include "platform/ui/pointer/pointer_router.h"

namespace Varkel {

VARKEL_FIELDS(EventSystem, dragThreshold);

void EventSystem::OnEnable() {
    Engine::Get<PointerRouter>().dragThreshold = dragThreshold;
}

}  // namespace Varkel
