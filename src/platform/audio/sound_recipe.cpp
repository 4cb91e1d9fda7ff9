/*
 * Reads a sound recipe from JSON and checks it on the way, so that the renderer gets values within
 * known ranges. Settings of the whole sound are read first and handed to each layer as defaults; a
 * layer then turns its score, or a single implied note, into timed notes. Unknown fields, bad
 * notes and values out of range are reported at the JSON value that caused them.
 */
#include "platform/audio/sound_recipe.h"

#include <cmath>

#include "platform/base/json.h"
#include "platform/base/text.h"

namespace Varkel {
namespace {

using Layer = SoundRecipe::Layer;

constexpr float kLongestSound = 120;

/// When a layer's notes fall, before they are laid out.
struct Timing {
    float start = 0;
    // When unset, a score uses the step as length, and a layer without a score uses the whole loop
    // or, without a loop, 0.2 seconds.
    std::optional<float> length;
    float step = 0.1f;
    int repeat = 1;
};

float ReadBetween(const Json& json, float min, float max) {
    const float value = json.AsFloat();
    // The comparison is negated so that NaN is refused too.
    if (!(value >= min && value <= max)) json.Fail("must lie between " + ToText(min) + " and " + ToText(max));
    return value;
}

float ReadSeconds(const Json& json, float min = 0) {
    return ReadBetween(json, min, kLongestSound);
}

float Frequency(const std::string& note, const Json& place) {
    const std::optional<float> frequency = SoundRecipe::NoteFrequency(note);
    if (!frequency) place.Fail("'" + note + "' is not a note such as A4 or C#5");
    return *frequency;
}

// Accepts one value or a list, and notes mixed with hertz: ["A4", 880] becomes {440, 880}. An
// empty list is refused because an empty sweep means "not used", while ReadNotes and the renderer
// take the first pitch without a check.
SoundRecipe::Sweep ReadSweep(const Json& json) {
    SoundRecipe::Sweep sweep;
    for (const Json& item : json.IsArray() ? json.Items() : std::vector{json}) {
        sweep.push_back(item.IsString() ? Frequency(item.AsString(), item) : ReadBetween(item, 1, 20000));
    }
    if (sweep.empty()) json.Fail("needs at least one frequency");
    return sweep;
}

std::pair<float, float> ReadPair(const Json& json, float maxFirst, float maxSecond) {
    if (json.Items().size() != 2) json.Fail("must be two numbers");
    return {ReadBetween(json.Items()[0], 0, maxFirst), ReadBetween(json.Items()[1], 0, maxSecond)};
}

SoundRecipe::Wave ReadWave(const Json& json) {
    constexpr std::string_view kNames[] = {"sine", "triangle", "square", "saw", "noise"};
    // The index is cast to the enum, so the names must stay in the order of SoundRecipe::Wave.
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (json.AsString() == kNames[i]) return static_cast<SoundRecipe::Wave>(i);
    }
    json.Fail("must be sine, triangle, square, saw or noise");
}

/// Lays out a score such as "C4 - E4+G4 . | x", again and again until `loopLength` is full.
void ReadNotes(const Json& score, const Timing& timing, float loopLength, Layer& layer) {
    std::vector<std::string> steps = Split(score.AsString(), ' ', SplitOptions::RemoveEmptyEntries);
    // Bar lines only help the reader; they go before the steps are counted and take no time.
    std::erase(steps, "|");
    if (steps.empty()) score.Fail("needs at least one note");
    // A loop ignores `repeat`: 2 seconds at a step of 0.25 make 8 steps, so a score of three is
    // played twice and then cut after its second step.
    const size_t count = loopLength > 0 ? std::lround(loopLength / timing.step) : steps.size() * timing.repeat;

    size_t sounding = 0;  // The first of the notes that a "-" lengthens.
    for (size_t i = 0; i < count; ++i) {
        const std::string& step = steps[i % steps.size()];
        if (step == "-") {
            for (size_t n = sounding; n < layer.notes.size(); ++n) layer.notes[n].length += timing.step;
            continue;
        }
        // Marks where this step's notes begin, so a following "-" lengthens a whole chord. After a
        // rest the mark is the end of the list, and "-" then lengthens nothing.
        sounding = layer.notes.size();
        if (step == ".") continue;
        for (const std::string& name : Split(step, '+')) {
            // Notes are stored relative to the first pitch: with a pitch of 440, A5 gives ratio 2
            // and the whole sweep plays an octave higher. "x" plays the sweep as written.
            layer.notes.push_back({timing.start + static_cast<float>(i) * timing.step,
                                   timing.length.value_or(timing.step),
                                   name == "x" ? 1 : Frequency(name, score) / layer.pitch[0]});
        }
    }
}

// The timing is passed by value, so what one layer overrides does not reach the next.
Layer ReadLayer(const Json& json, Timing timing, float loopLength) {
    constexpr float kShortest = 0.001f;
    constexpr float kUsualLength = 0.2f;
    Layer layer;
    for (const auto& [key, value] : json.Members()) {
        // clang-format off
        if (key == "wave") layer.wave = ReadWave(value);
        else if (key == "pitch") layer.pitch = ReadSweep(value);
        else if (key == "volume") layer.volume = ReadBetween(value, 0, 100);
        else if (key == "start") timing.start = ReadSeconds(value);
        else if (key == "length") timing.length = ReadSeconds(value, kShortest);
        else if (key == "step") timing.step = ReadSeconds(value, kShortest);
        else if (key == "repeat") timing.repeat = static_cast<int>(ReadBetween(value, 1, 1000));
        else if (key == "attack") layer.attack = ReadSeconds(value);
        else if (key == "sustain") layer.sustain = ReadBetween(value, 0, 1);
        else if (key == "release") layer.release = ReadSeconds(value);
        else if (key == "lowpass") layer.lowpass = ReadSweep(value);
        else if (key == "highpass") layer.highpass = ReadSweep(value);
        else if (key == "bandpass") layer.bandpass = ReadSweep(value);
        else if (key == "resonance") layer.resonance = ReadBetween(value, 0.1f, 50);
        else if (key == "drive") layer.drive = ReadBetween(value, 0, 100);
        else if (key == "vibrato") std::tie(layer.vibrato.rate, layer.vibrato.depth) = ReadPair(value, 1000, 48);
        else if (key == "tremolo") std::tie(layer.tremolo.rate, layer.tremolo.depth) = ReadPair(value, 1000, 1);
        else if (key == "fm") std::tie(layer.fmRatio, layer.fmIndex) = ReadPair(value, 100, 100);
        else if (key == "echo") std::tie(layer.echoDelay, layer.echoFeedback) = ReadPair(value, 2, 0.9f);
        else if (key != "notes") value.Fail("a layer of a sound has no such field");
        // clang-format on
    }
    // The score waits until all other fields are read, because it needs the final pitch, step and
    // length wherever they stand in the JSON.
    if (const Json* score = json.Find("notes")) {
        ReadNotes(*score, timing, loopLength, layer);
    } else {
        layer.notes = {{timing.start, timing.length.value_or(loopLength > 0 ? loopLength : kUsualLength)}};
    }
    return layer;
}

}  // namespace

SoundRecipe SoundRecipe::Read(const Json& json) {
    SoundRecipe recipe;
    Timing timing;
    for (const auto& [key, value] : json.Members()) {
        // clang-format off
        if (key == "volume") recipe.volume = ReadBetween(value, 0, 1);
        else if (key == "loop") recipe.loopLength = ReadSeconds(value);
        else if (key == "step") timing.step = ReadSeconds(value, 0.001f);
        else if (key != "layers") value.Fail("a sound has no such field");
        // clang-format on
    }
    // Layers come last because they inherit the step and loop length read above.
    for (const Json& layer : json.At("layers").Items()) {
        recipe.layers.push_back(ReadLayer(layer, timing, recipe.loopLength));
    }
    // The limits on single fields do not bound their sum: a start of 100 and a length of 100 each
    // pass alone.
    if (recipe.Length() > kLongestSound) json.Fail("a sound may last two minutes at most");
    return recipe;
}

std::optional<float> SoundRecipe::NoteFrequency(std::string_view name) {
    // A letter's position is its distance from C in semitones, with spaces for the black keys: D
    // is 2, A is 9.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    if (name.size() < 2 || name.size() > 3 || name[0] == ' ' || name.back() < '0' || name.back() > '9') return {};
    const size_t degree = kScale.find(name[0]);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    // Three characters require an accidental in the middle, so "C#5" passes and "C55" does not.
    if (degree == std::string_view::npos || (name.size() == 3) != (accidental != 0)) return {};
    // "C#5" is 5 * 12 + 0 + 1 = 61, four semitones above A4 at 57, which gives about 554 Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(degree) + accidental;
    return 440 * std::exp2(static_cast<float>(semitone - kConcertA) / 12);
}

}  // namespace Varkel
