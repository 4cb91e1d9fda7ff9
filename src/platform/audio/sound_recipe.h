#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Varkel {

class Json;

/// A sound described as a sum of simple voices. docs/animation-and-effects.md shows how to write one.
struct SoundRecipe {
    static constexpr int kSampleRate = 44100;

    enum class Wave { Sine, Triangle, Square, Saw, Noise };

    /// Frequencies in hertz, spread evenly over a note and joined by glides. Empty means "not used".
    using Sweep = std::vector<float>;

    struct Note {
        float start = 0;   ///< Seconds from the beginning of the sound.
        float length = 0;  ///< Seconds until the release begins.
        float ratio = 1;   ///< Multiplies the layer's pitch.
    };

    /// A periodic wobble: `rate` in hertz, `depth` in the unit of whatever it wobbles.
    struct Wobble {
        float rate = 0;
        float depth = 0;
    };

    struct Layer {
        Wave wave = Wave::Sine;
        Sweep pitch = {440};
        std::vector<Note> notes;
        float volume = 1;
        float attack = 0.003f;  ///< Seconds from silence to full level.
        float sustain = 0;      ///< Level left at the end of a note; 0 dies away like a plucked string, 1 holds.
        float release = 0.01f;  ///< Seconds from there to silence.
        Sweep lowpass, highpass, bandpass;
        float resonance = 0.707f;  ///< Quality factor of the filters.
        Wobble vibrato;            ///< Depth in semitones.
        Wobble tremolo;            ///< Depth from 0 to 1.
        float fmRatio = 0;         ///< Frequency of a modulating sine relative to the pitch: bells, metal, wood.
        float fmIndex = 0;         ///< Its strength in radians; fades with the note.
        float drive = 0;           ///< Soft clipping; 0 is clean.
        float echoDelay = 0;       ///< Seconds.
        float echoFeedback = 0;    ///< Level of each repeat relative to the one before, below 1.
    };

    std::vector<Layer> layers;
    float volume = 0.8f;   ///< The peak that the mix is scaled to.
    float loopLength = 0;  ///< When positive, the exact length; whatever rings past it wraps round to the start.

    /// Throws `ContentError` for anything it does not understand.
    static SoundRecipe Read(const Json& json);

    /// Frequency of a note such as "A4", "C#5" or "Bb2".
    static std::optional<float> NoteFrequency(std::string_view name);

    /// Seconds; known without rendering.
    float Length() const;

    /// Mono samples at `kSampleRate`, the same on every run.
    std::vector<float> Render() const;
};

}  // namespace Varkel
