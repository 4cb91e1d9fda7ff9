/*
 * Decides whether a source may play and leaves the playing itself to `AudioSystem`, which sets
 * `_playing` while the sound lasts.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_DESCRIBE(AudioSource) {
    VARKEL_STORE(clip, volume, pitch, pitchVariation, loop, playOnAwake, mixer, group);
    VARKEL_METHODS(Play, Stop);
}

void AudioSource::Play() {
    // Comes before the test, so a call that cannot start anything still ends the previous sound.
    Stop();
    if (!clip || !Enabled() || IsDying() || !GetSceneObject().ActiveInHierarchy()) return;
    Engine::Get<AudioSystem>().Start(*this);
}

void AudioSource::Stop() {
    if (!_playing.IsEmpty()) Engine::Get<AudioSystem>().Stop(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace Varkel
