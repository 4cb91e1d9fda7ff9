/*
 * Subscribes on the first frame through the base class, then sends the token listed for each level
 * that starts; a level without an entry sends nothing.
 */
#include "control/services/attribution_helper.h"

#include "flow/context/a_game_context.h"
#include "platform/reflect/describe.h"
#include "platform/services/reporting.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(AttributionHelper, events);
VARKEL_FIELDS(AttributionHelper::AttributionLevelEvent, linearNumber, event);

void AttributionHelper::OnFirstFrame() {
    ListenTo(*Ref(GetComponent<AGameContext>()));
}

void AttributionHelper::OnLevelStart(int levelNumber) {
    // Searches from the back: with entries for 5, 8 and 5, level 5 finds the third.
    const auto last =
        std::ranges::find(events.rbegin(), events.rend(), levelNumber, &AttributionLevelEvent::linearNumber);
    if (last != events.rend()) Engine::Get<AttributionService>().TrackEvent(last->event);
}

}  // namespace Varkel::Kolvark
