/*
 * Keeps the time of playing sources and passes their sound to the device if one is open.
 * `AudioSource` calls `Start` and `Stop`, and `Run` advances the sources in the audio phase. A
 * source ends by its own clock, not by the device's word. `_voices` lists the voices not yet
 * released, including those in `_ringingOut`, which no longer belong to a source.
 */
#include "platform/audio/audio_system.h"

#include "platform/assets/assets.h"
#include "platform/scene/time.h"

namespace Varkel {

// Voices go first, because OpenAL does not delete a buffer that a source still uses. Without a
// device both containers are empty.
AudioSystem::~AudioSystem() {
    for (AudioDevice::Voice voice : _voices) _device->Release(voice);
    for (const auto& [clip, buffer] : _buffers) _device->Free(buffer);
}

bool AudioSystem::OpenDevice() {
    if (!_device) _device = AudioDevice::Open();
    return _device != nullptr;
}

float AudioSystem::Gain(const AudioSource& source) {
    // The optional is filled by the first attempt, whatever comes of it, so the load is not
    // repeated for each sound.
    if (!_mainMixer) _mainMixer = Assets::TryLoad<AudioMixer>(AudioMixer::kMainPath);
    const AudioMixer* mixer = (source.mixer ? source.mixer : *_mainMixer).Get();
    return source.volume * (mixer ? mixer->Gain(source.group) : 1);
}

// Expects a source that is already stopped, as `AudioSource::Play` sees to; an older voice would
// be overwritten here.
void AudioSystem::Start(AudioSource& source) {
    source._playing = source.clip;
    source._time = 0;
    // A variation of 0.1 gives a factor between 0.9 and 1.1, kept for the whole play.
    source._variation = 1 + _random.Range(-source.pitchVariation, source.pitchVariation);
    _sources.Add(source);
    if (_device) {
        source._voice = _device->Start(BufferOf(*source.clip), Gain(source), source.CurrentPitch(), source.loop);
        if (source._voice != AudioDevice::kNone) _voices.push_back(source._voice);
    }
    Started(source);
}

void AudioSystem::Stop(AudioSource& source) {
    source._playing = nullptr;
    _sources.Remove(source);
    const AudioDevice::Voice voice = std::exchange(source._voice, AudioDevice::kNone);
    // `kNone` is not in the list, so `_device` is not touched when there was no voice.
    if (std::erase(_voices, voice)) _device->Release(voice);
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    _sources.ForEach([this](AudioSource& source) { Advance(source); });
    std::erase_if(_ringingOut, [this](AudioDevice::Voice voice) {
        if (_device->IsSounding(voice)) return false;
        _device->Release(voice);
        std::erase(_voices, voice);
        return true;
    });
}

void AudioSystem::Advance(AudioSource& source) {
    if (!source._playing) return Stop(source);
    if (source._voice != AudioDevice::kNone) {
        _device->Adjust(source._voice, Gain(source), source.CurrentPitch(), source.loop);
    }
    const float length = source._playing->Length();
    // A negative pitch holds the clock still instead of running it backwards.
    source._time += Time::UnscaledDelta() * std::max(source.CurrentPitch(), 0.f);
    if (source._time < length) return;
    // A loop of 2 seconds that reaches 2.1 goes on from 0.1. A clip without length has nothing to
    // wrap around and ends instead.
    if (source.loop && length > 0) {
        source._time = Repeat(source._time, length);
    } else {
        LetRingOut(source);
    }
}

/// The device runs a little behind the game's clock, and stopping its voice now would clip the end.
void AudioSystem::LetRingOut(AudioSource& source) {
    // The voice is taken from the source first, so that `Stop` finds none to silence. `Run`
    // releases it once the device has finished.
    if (source._voice != AudioDevice::kNone) _ringingOut.push_back(std::exchange(source._voice, AudioDevice::kNone));
    Stop(source);
}

// A clip is decoded and uploaded on its first play; later plays share the buffer, which stays
// until the system is destroyed.
AudioDevice::Buffer AudioSystem::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip);
    if (isNew) entry->second = _device->Upload(clip.Decode());
    return entry->second;
}

}  // namespace Varkel
