/*
 * Supplies the base class with a random clip for each phase and with the volume the source had at
 * creation, so volume changes made during one run do not carry over into the next.
 */
#include "core/effects/audio_effect.h"

#include "platform/assets/template_loader.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

const TemplateShorthand kShorthand("sound", "AudioEffect", "startClips");

AudioClip* AnyOf(const AudioEffect::Clips& clips) {
    return clips.empty() ? nullptr : Random().Pick(clips).Get();
}

}  // namespace

VARKEL_FIELDS(AudioEffect, startClips, cycleClips, endClips);

void AudioEffect::OnCreate() {
    // The base call comes first because it makes sure there is a source to read.
    ASoundItem::OnCreate();
    _defaultVolume = Volume();
}

void AudioEffect::Play(const Clips& clips, bool loop) {
    PlayClip(AnyOf(clips), loop);
}

AudioClip* AudioEffect::ChooseClip(Phase phase) const {
    return AnyOf(phase == Phase::Start ? startClips : phase == Phase::Cycle ? cycleClips : endClips);
}

}  // namespace Varkel
