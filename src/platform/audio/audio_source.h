#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/component.h"

namespace Varkel {

/// Plays one clip at a time, on the real clock whatever the time scale, and equally loud from anywhere.
/// It keeps time by itself, so a run is the same with and without a sound device.
class AudioSource : public Component {
    VARKEL_TYPE(AudioSource, Component);

    /// Read by `Play`. The other settings also act on a sound that is playing.
    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    /// Each play is higher or lower by up to this share, so that a repeated sound does not tire the ear.
    float pitchVariation = 0;
    bool loop = false;
    /// Plays whenever it is enabled.
    bool playOnAwake = false;
    /// The main mixer unless set.
    Ref<AudioMixer> mixer;
    std::string group = "FX";

    /// Starts the clip from its beginning. Does nothing while disabled or inactive, which also stops it.
    void Play();
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_playing); }

    /// Seconds into the clip.
    float PlayTime() const { return _time; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    float CurrentPitch() const { return pitch * _variation; }

    Ref<AudioClip> _playing;
    float _time = 0;
    float _variation = 1;
    uint32_t _voice = 0;
};

}  // namespace Varkel
