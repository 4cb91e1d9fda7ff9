/*
 * Moves through the clips by polling: playing enables the component, and its frame hook starts the
 * loop once the source has gone quiet. Both ways of stopping disable it first.
 */
#include "core/effects/a_sound_item.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ASoundItem, audioSource);

AudioSource& ASoundItem::Source() {
    if (audioSource.IsEmpty()) audioSource = GetSceneObject().GetOrAddComponent<AudioSource>();
    return *audioSource;
}

void ASoundItem::PlayClip(AudioClip* clip, bool loop) {
    AudioSource& source = Source();
    if (!clip) return source.Stop();
    source.clip = clip;
    source.loop = loop;
    source.Play();
}

float ASoundItem::Volume() const {
    // Reading creates no source, unlike setting; 1 is the answer until there is one.
    return audioSource ? audioSource->volume : 1;
}

void ASoundItem::SetVolume(float volume) {
    Source().volume = volume;
}

void ASoundItem::OnCreate() {
    Source();
    if (RunId() == 0) SetEnabled(false);  // An owner may have played it from its own creation hook.
}

void ASoundItem::OnPlay() {
    SetEnabled(true);
    SetVolume(StartVolume());
    PlayClip(ChooseClip(Phase::Start), false);
}

void ASoundItem::OnFrame() {
    if (!IsActive()) PlayClip(ChooseClip(Phase::Cycle), true);
}

void ASoundItem::Stop() {
    // Left enabled, the frame hook would start the loop again as soon as the end clip ran out.
    SetEnabled(false);
    PlayClip(ChooseClip(Phase::End), false);
}

void ASoundItem::StopImmediately() {
    SetEnabled(false);
    PlayClip(nullptr, false);
}

bool ASoundItem::IsActive() const {
    return audioSource && audioSource->IsPlaying();
}

}  // namespace Varkel
