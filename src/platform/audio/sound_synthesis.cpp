/*
 * Renders a recipe to mono samples. Each note gets its own buffer, made by an oscillator that runs
 * through the filters, the envelope and the drive; the buffer is then added to a shared mix once
 * for the note and once for each echo. What passes the end of the mix wraps to its start, so
 * Length has to cover all tails of a sound that does not loop. At the end the mix is scaled to the
 * recipe's volume.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/audio/sound_recipe.h"

namespace Varkel {
namespace {

using Layer = SoundRecipe::Layer;
using Wave = SoundRecipe::Wave;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRate = SoundRecipe::kSampleRate;
constexpr float kInaudibleEcho = 0.01f;

/// Pitch, filters and envelope change slowly, so they are worked out once for this many samples.
constexpr size_t kControlBlock = 16;

size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

// Glides by equal ratios, as pitch is heard: {200, 800} at progress 0.5 gives 400, not 500. The
// sweep must not be empty, and its values must be positive.
float Glide(const SoundRecipe::Sweep& sweep, float progress) {
    if (sweep.size() == 1) return sweep[0];
    const float place = progress * static_cast<float>(sweep.size() - 1);
    // The cap keeps index + 1 inside the sweep when progress is 1, which then lands on the last
    // value.
    const size_t index = std::min(static_cast<size_t>(place), sweep.size() - 2);
    return sweep[index] * std::pow(sweep[index + 1] / sweep[index], place - static_cast<float>(index));
}

float Envelope(const Layer& layer, float time, float length) {
    constexpr float kSteepness = 4;
    // A note shorter than its attack rises over its whole length instead.
    const float attack = std::min(layer.attack, length);
    if (time < attack) return time / attack;
    const float progress = length > attack ? std::min((time - attack) / (length - attack), 1.0f) : 1.0f;
    // The second factor brings the decay to exactly 0 at the note's end, where the level therefore
    // equals `sustain`. With a sustain of 0.5, the level halfway is about 0.55.
    const float decay = std::exp(-kSteepness * progress) * (1 - progress * progress);
    const float level = layer.sustain + (1 - layer.sustain) * decay;
    if (time <= length) return level;
    return layer.release > 0 ? level * std::max(1 - (time - length) / layer.release, 0.0f) : 0;
}

int EchoCount(const Layer& layer) {
    if (layer.echoDelay <= 0 || layer.echoFeedback <= 0) return 0;
    // Counts the repeats that stay at or above the inaudible level: feedback 0.5 gives 6, since
    // the seventh would fall to about 0.008. The feedback must stay below 1, where the logarithm
    // reaches 0.
    return static_cast<int>(std::log(kInaudibleEcho) / std::log(layer.echoFeedback));
}

class Oscillator {
public:
    // The lowest bit is forced on because the generator in Noise would stay at zero for ever if it
    // started there.
    explicit Oscillator(uint32_t seed) : _noise(seed * 2654435761u | 1) {}

    /// `step` is the frequency in cycles a sample.
    float Next(const Layer& layer, float step, float fmDepth) {
        float phase = _phase;
        _phase = Fraction(_phase + step);
        if (fmDepth != 0) {
            // The modulator shifts only this sample's phase, not the stored one, so the pitch does
            // not drift. The depth is in radians, and dividing by 2 pi turns it into cycles.
            phase = Fraction(phase + fmDepth * std::sin(2 * kPi * _fmPhase) / (2 * kPi));
            _fmPhase = Fraction(_fmPhase + step * layer.fmRatio);
        }
        switch (layer.wave) {
            case Wave::Sine: return std::sin(2 * kPi * phase);
            case Wave::Triangle: return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
            // Two saws half a cycle apart cancel each other's slopes and leave only the jumps: at
            // phase 0.25 this is 0.5 + 0.5 = 1, and at 0.75 it is -1.
            case Wave::Square: return Saw(Fraction(phase + 0.5f), step) - Saw(phase, step);
            case Wave::Saw: return Saw(phase, step);
            case Wave::Noise: return Noise();
        }
        return 0;
    }

private:
    static float Fraction(float value) { return value - std::floor(value); }

    /// The jump is rounded over the two samples beside it; a sharp one would alias into a harsh whine.
    static float Saw(float phase, float step) {
        float value = 2 * phase - 1;
        // At phase 0 the correction lifts -1 to 0, the middle of the jump. The two corrected
        // stretches must not overlap, so `step` has to stay below 0.5; RenderNote caps it at 0.45.
        if (phase < step) value += (1 - phase / step) * (1 - phase / step);
        if (phase > 1 - step) value -= (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
        return value;
    }

    float Noise() {
        _noise ^= _noise << 13;
        _noise ^= _noise >> 17;
        _noise ^= _noise << 5;
        // The top 24 bits are mapped to the range from -1 up to just below 1.
        return static_cast<float>(_noise >> 8) / (1 << 23) - 1;
    }

    float _phase = 0;
    float _fmPhase = 0;
    uint32_t _noise;
};

/// A two-pole state-variable filter, which stays stable while its cut-off sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(const SoundRecipe::Sweep& sweep, float progress, float resonance) {
        if (sweep.empty()) return;
        // The tangent grows without bound towards half the sample rate, so the cut-off is capped
        // at 0.45 of the rate.
        _gain = std::tan(kPi * std::min(Glide(sweep, progress) / kRate, 0.45f));
        _damping = 1 / resonance;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    Output Next(float input) {
        const float high = (input - (_damping + _gain) * _band - _low) * _scale;
        const float band = _gain * high + _band;
        const float low = _gain * band + _low;
        _band = band + _gain * high;
        _low = low + _gain * band;
        // Multiplying by the damping keeps the band's peak gain at 1 whatever the resonance.
        return {low, band * _damping, high};
    }

private:
    float _gain = 0, _damping = 0, _scale = 0;
    float _band = 0, _low = 0;
};

float WobbleAt(const SoundRecipe::Wobble& wobble, float time) {
    return wobble.depth == 0 ? 0 : wobble.depth * std::sin(2 * kPi * wobble.rate * time);
}

std::vector<float> RenderNote(const Layer& layer, const SoundRecipe::Note& note, uint32_t seed) {
    std::vector<float> samples(ToSamples(note.length + layer.release));
    Oscillator oscillator(seed);
    Filter lowpass, highpass, bandpass;
    float level = 0;
    for (size_t first = 0; first < samples.size(); first += kControlBlock) {
        // Controls are taken at the block's end, and the level climbs there in equal steps; a jump
        // between blocks would click.
        const float time = static_cast<float>(first + kControlBlock) / kRate;
        // The division needs a note length above 0; the recipe reader enforces at least a
        // millisecond.
        const float progress = std::min(time / note.length, 1.0f);
        const float pitch = Glide(layer.pitch, progress) * note.ratio * std::exp2(WobbleAt(layer.vibrato, time) / 12);
        const float step = std::min(pitch / kRate, 0.45f);
        lowpass.Tune(layer.lowpass, progress, layer.resonance);
        highpass.Tune(layer.highpass, progress, layer.resonance);
        bandpass.Tune(layer.bandpass, progress, layer.resonance);
        // The factor swings between 1 - depth and 1, so tremolo only ever lowers the level.
        const float tremolo = 1 - (layer.tremolo.depth + WobbleAt(layer.tremolo, time)) / 2;
        const float levelStep = (Envelope(layer, time, note.length) * tremolo - level) / kControlBlock;

        for (size_t i = first; i < std::min(first + kControlBlock, samples.size()); ++i) {
            level += levelStep;
            float value = oscillator.Next(layer, step, layer.fmIndex * level);
            if (!layer.lowpass.empty()) value = lowpass.Next(value).low;
            if (!layer.highpass.empty()) value = highpass.Next(value).high;
            if (!layer.bandpass.empty()) value = bandpass.Next(value).band;
            // The envelope comes after the filters, so their ringing fades too, and before the
            // drive, so loud parts are clipped harder than quiet ones.
            value *= level;
            if (layer.drive > 0) value = std::tanh(value * (1 + layer.drive));
            samples[i] = value * layer.volume;
        }
    }
    return samples;
}

/// Adds `samples` from `start` on, carrying on at the beginning of `mix` when they pass its end.
void MixInto(std::vector<float>& mix, const std::vector<float>& samples, size_t start, float gain) {
    // The mix must not be empty here; Render returns early in that case.
    size_t place = start % mix.size();
    for (float sample : samples) {
        mix[place] += sample * gain;
        if (++place == mix.size()) place = 0;
    }
}

}  // namespace

float SoundRecipe::Length() const {
    if (loopLength > 0) return loopLength;
    float length = 0;
    for (const Layer& layer : layers) {
        const float tail = layer.release + static_cast<float>(EchoCount(layer)) * layer.echoDelay;
        for (const Note& note : layer.notes) length = std::max(length, note.start + note.length + tail);
    }
    return length;
}

std::vector<float> SoundRecipe::Render() const {
    std::vector<float> mix(ToSamples(Length()));
    if (mix.empty()) return mix;

    uint32_t seed = 0;
    for (const Layer& layer : layers) {
        for (const Note& note : layer.notes) {
            // Counting seeds up gives each note different noise, yet the same noise on every run.
            const std::vector<float> samples = RenderNote(layer, note, ++seed);
            float gain = 1;
            for (int echo = 0; echo <= EchoCount(layer); ++echo, gain *= layer.echoFeedback) {
                MixInto(mix, samples, ToSamples(note.start + static_cast<float>(echo) * layer.echoDelay), gain);
            }
        }
    }

    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    // A silent mix is left alone to avoid dividing by 0. Since the peak is always scaled, layer
    // volumes matter only relative to one another.
    if (peak > 0) {
        for (float& sample : mix) sample *= volume / peak;
    }
    return mix;
}

}  // namespace Varkel
