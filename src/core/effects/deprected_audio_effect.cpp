/*
 * Maps each phase to its single clip; an unset one gives null, which silences the source when
 * played.
 */
#include "core/effects/deprected_audio_effect.h"

#include "platform/audio/audio_clip.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(DeprectedAudioEffect, startClip, cycleClip, endClip);

AudioClip* DeprectedAudioEffect::ChooseClip(Phase phase) const {
    return (phase == Phase::Start ? startClip : phase == Phase::Cycle ? cycleClip : endClip).Get();
}

}  // namespace Varkel
