#pragma once

#include <cstdint>
#include <memory>

namespace Varkel {

struct PcmSound;

/// The sound card. Only `AudioSystem` talks to it.
class AudioDevice {
public:
    using Buffer = uint32_t;
    using Voice = uint32_t;

    /// What stands for "none" among buffers and voices.
    static constexpr uint32_t kNone = 0;

    /// Null when the machine has no sound output.
    static std::unique_ptr<AudioDevice> Open();

    /// Use `Open`: this takes over the sound library's current context.
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    Buffer Upload(const PcmSound& sound);
    void Free(Buffer buffer);

    /// Starts a voice; `kNone` when the card has none left.
    Voice Start(Buffer buffer, float gain, float pitch, bool loop);
    void Adjust(Voice voice, float gain, float pitch, bool loop);
    bool IsSounding(Voice voice) const;

    /// Silences the voice and gives it back.
    void Release(Voice voice);
};

}  // namespace Varkel
