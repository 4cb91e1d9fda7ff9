/*
 * Runs a trail by its emission flag, which is all that a soft stop changes.
 */
#include "core/effects/trail_effect.h"

#include "platform/reflect/describe.h"
#include "platform/render/trail_renderer.h"

namespace Varkel {

VARKEL_FIELDS(TrailEffect, trail);

void TrailEffect::OnAfterDeserialize() {
    if (!trail) trail = GetComponent<TrailRenderer>();
}

void TrailEffect::OnCreate() {
    // Run number zero means it has not been played yet; a play that came before creation must not
    // be undone here.
    if (RunId() == 0) Stop();
}

void TrailEffect::OnPlay() {
    trail->emitting = true;
}

void TrailEffect::Stop() {
    trail->emitting = false;
}

void TrailEffect::StopImmediately() {
    Stop();
    trail->Clear();
}

bool TrailEffect::IsActive() const {
    return trail && trail->IsVisible();
}

}  // namespace Varkel
