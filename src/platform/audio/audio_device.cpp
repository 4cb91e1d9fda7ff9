/*
 * Plays sounds through OpenAL, whose buffers hold samples and whose sources are the voices. The
 * object stores no handles: `Open` makes a context current, and the other methods, the destructor
 * included, work on whichever context is current. There can therefore be just one device at a
 * time.
 */
#include "platform/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/audio/pcm_sound.h"

namespace Varkel {

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>();
}

AudioDevice::~AudioDevice() {
    // The device is asked for while the context still exists. The context must then stop being
    // current before it is destroyed, and the device closes last.
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

AudioDevice::Buffer AudioDevice::Upload(const PcmSound& sound) {
    ALuint buffer = kNone;
    alGenBuffers(1, &buffer);
    // OpenAL wants the size in bytes: 1000 samples are 2000 bytes.
    alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.sampleRate);
    return buffer;
}

void AudioDevice::Free(Buffer buffer) {
    alDeleteBuffers(1, &buffer);
}

AudioDevice::Voice AudioDevice::Start(Buffer buffer, float gain, float pitch, bool loop) {
    ALuint voice = kNone;
    alGenSources(1, &voice);
    // On failure OpenAL leaves `voice` as it was, which is `kNone`.
    if (voice == kNone) return kNone;
    // Placed relative to the listener and left at the origin, so the sound does not fade with
    // distance.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    Adjust(voice, gain, pitch, loop);
    alSourcePlay(voice);
    return voice;
}

void AudioDevice::Adjust(Voice voice, float gain, float pitch, bool loop) {
    // OpenAL refuses a pitch of zero or less and a negative gain, and would keep the old setting.
    constexpr float kLowestPitch = 0.01f;
    alSourcef(voice, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(voice, AL_PITCH, std::max(pitch, kLowestPitch));
    alSourcei(voice, AL_LOOPING, loop);
}

bool AudioDevice::IsSounding(Voice voice) const {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void AudioDevice::Release(Voice voice) {
    alDeleteSources(1, &voice);
}

}  // namespace Varkel
