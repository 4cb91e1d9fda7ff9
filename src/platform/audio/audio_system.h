#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/base/event.h"
#include "platform/scene/engine.h"
#include "platform/scene/running_components.h"

namespace Varkel {

/// Keeps time for the playing sources and, once a device is open, lets them be heard.
class AudioSystem : public System {
public:
    ~AudioSystem() override;

    /// False when the machine has no sound output; the game then runs silently.
    bool OpenDevice();

    /// Raised whenever a source starts, heard or not.
    Event<AudioSource&> Started;

    /// How loud a source is after its mixer.
    float Gain(const AudioSource& source);

    /// How many voices the device is playing.
    int VoiceCount() const { return static_cast<int>(_voices.size()); }

    void Run(Phase phase) override;

private:
    friend class AudioSource;

    void Start(AudioSource& source);
    void Stop(AudioSource& source);
    void Advance(AudioSource& source);
    void LetRingOut(AudioSource& source);
    AudioDevice::Buffer BufferOf(const AudioClip& clip);

    RunningComponents<AudioSource> _sources;
    RandomGenerator _random;  // Its own, so that sound never changes what happens in the game.
    std::optional<Ref<AudioMixer>> _mainMixer;

    std::unique_ptr<AudioDevice> _device;
    std::unordered_map<Ref<const AudioClip>, AudioDevice::Buffer> _buffers;
    std::vector<AudioDevice::Voice> _voices;
    std::vector<AudioDevice::Voice> _ringingOut;
};

}  // namespace Varkel
