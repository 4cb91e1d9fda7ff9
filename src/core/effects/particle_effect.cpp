/*
 * Drives a list of particle systems as one effect: a soft stop only ends emission, and the
 * immediate stop then clears what is left.
 */
#include "core/effects/particle_effect.h"

#include <algorithm>

#include "platform/assets/template_loader.h"
#include "platform/particles/particle_system.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const TemplateShorthand kShorthand("particleEffect", "ParticleEffect", "effects");

}  // namespace

VARKEL_FIELDS(ParticleEffect, effects);

void ParticleEffect::OnPlay() {
    for (const Ref<ParticleSystem>& system : effects) {
        system->Play(false);
        // A pooled copy comes back with emission turned off by its last stop, so each play turns
        // it on again.
        system->emissionEnabled = true;
    }
}

void ParticleEffect::Stop() {
    for (const Ref<ParticleSystem>& system : effects) {
        system->Stop(false);
        system->emissionEnabled = false;
    }
}

void ParticleEffect::StopImmediately() {
    Stop();
    for (const Ref<ParticleSystem>& system : effects) system->Clear(false);
}

bool ParticleEffect::IsActive() const {
    // One system that is still playing keeps the whole copy in use.
    return std::ranges::any_of(effects,
                               [](const Ref<ParticleSystem>& system) { return system && system->IsPlaying(); });
}

}  // namespace Varkel
