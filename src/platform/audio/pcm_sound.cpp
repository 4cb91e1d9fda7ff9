/*
 * Builds interleaved 16-bit samples from floats or from the bytes of a WAV file. WAV decoding
 * walks the chunks to the format and the data, and numbers are read through one bounds-checked
 * helper, so a truncated file ends in a FormatError.
 */
#include "platform/audio/pcm_sound.h"

#include <algorithm>
#include <cmath>

#include "platform/base/errors.h"

namespace Varkel {
namespace {

constexpr size_t kChunkHeaderSize = 8;
constexpr uint32_t kIntegerEncoding = 1;
constexpr uint32_t kHighestSampleRate = 384000;

uint32_t LittleEndian(std::string_view bytes, size_t offset, size_t size) {
    if (offset + size > bytes.size()) throw FormatError("the WAV file is cut short");
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
    return value;
}

// The walk starts at byte 12, past the RIFF header and "WAVE". Chunks begin at even offsets, so
// one of 5 bytes is stepped over as 8 + 5 + 1. The loop condition keeps the subtraction in the
// size check from wrapping.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    size_t offset = kChunkHeaderSize + 4;
    while (offset + kChunkHeaderSize <= file.size()) {
        const size_t size = LittleEndian(file, offset + 4, 4);
        if (size > file.size() - offset - kChunkHeaderSize) break;
        if (file.substr(offset, 4) == id) return file.substr(offset + kChunkHeaderSize, size);
        offset += kChunkHeaderSize + size + size % 2;
    }
    throw FormatError("the WAV file has no whole '" + std::string(id) + "' chunk");
}

}  // namespace

PcmSound PcmSound::FromFloats(std::span<const float> samples, int sampleRate) {
    PcmSound sound{sampleRate, 1};
    sound.samples.reserve(samples.size());
    for (float sample : samples) {
        // Clamping first keeps the result within 16 bits: 1 becomes 32767 and -1 becomes -32767.
        sound.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
    }
    return sound;
}

PcmSound PcmSound::FromWav(std::string_view file) {
    if (file.size() < 12 || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") {
        throw FormatError("not a WAV file");
    }
    const std::string_view format = FindChunk(file, "fmt ");
    const uint32_t channels = LittleEndian(format, 2, 2);
    const uint32_t rate = LittleEndian(format, 4, 4);
    const uint32_t bits = LittleEndian(format, 14, 2);
    // A non-zero rate also keeps Length from dividing by zero.
    if (LittleEndian(format, 0, 2) != kIntegerEncoding || (bits != 8 && bits != 16 && bits != 24) ||
        (channels != 1 && channels != 2) || rate == 0 || rate > kHighestSampleRate) {
        throw FormatError("only mono and stereo WAV files of 8, 16 or 24 bits can be played");
    }

    const std::string_view data = FindChunk(file, "data");
    const size_t width = bits / 8;
    PcmSound sound{static_cast<int>(rate), static_cast<int>(channels)};
    // A partial last frame is dropped: 7 bytes of 16-bit stereo give one frame, two samples.
    sound.samples.resize(data.size() / (width * channels) * channels);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        // Eight-bit samples are unsigned; of wider ones the top two bytes are kept.
        const uint32_t sample =
            width == 1 ? (LittleEndian(data, i, 1) - 128) << 8 : LittleEndian(data, (i + 1) * width - 2, 2);
        // The cast keeps the low 16 bits, so an eight-bit 0 wraps round to -32768 and 128 becomes
        // 0.
        sound.samples[i] = static_cast<int16_t>(sample);
    }
    return sound;
}

float PcmSound::Length() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels);
}

}  // namespace Varkel
