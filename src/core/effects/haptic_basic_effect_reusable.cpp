/*
 * Plays one preset through the engine's haptics service and keeps no state of a run, so only the
 * immediate stop reaches the device.
 */
#include "core/effects/haptic_basic_effect_reusable.h"

#include "platform/assets/template_loader.h"
#include "platform/audio/haptics.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const TemplateShorthand kShorthand("haptic", "HapticBasicEffectReusable", "hapticType");

}  // namespace

VARKEL_FIELDS(HapticBasicEffectReusable, hapticType);

void HapticBasicEffectReusable::OnPlay() {
    Engine::Get<Haptics>().PlayPreset(hapticType);
}

void HapticBasicEffectReusable::Stop() {}

void HapticBasicEffectReusable::StopImmediately() {
    // The call names no preset, so it is not limited to the vibration this item started.
    Engine::Get<Haptics>().StopAll();
}

bool HapticBasicEffectReusable::IsActive() const {
    return false;
}

}  // namespace Varkel
