#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Varkel {

/// Sound as plain samples, the form a device plays.
struct PcmSound {
    int sampleRate = 44100;
    int channels = 1;              ///< 1 or 2.
    std::vector<int16_t> samples;  ///< Channels interleaved.

    /// Mono sound from samples between -1 and 1.
    static PcmSound FromFloats(std::span<const float> samples, int sampleRate);

    /// Decodes a WAV file of 8-, 16- or 24-bit samples. Throws `FormatError` for anything else.
    static PcmSound FromWav(std::string_view file);

    /// Seconds.
    float Length() const;
};

}  // namespace Varkel
