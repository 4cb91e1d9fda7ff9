/*
 * Checks sound from recipe to loudspeaker, and haptics beside it. Recipes are rendered to samples
 * and judged by counting zero crossings, so no reference recordings are needed. The tests of
 * sources then run an engine and watch when playing ends, how volume passes through the mixer
 * groups, and when a device voice is taken and given back. The haptics test collects the pulses
 * sent to a listener and checks their strength and timing.
 */
#include "platform/audio/audio_system.h"
#include "platform/audio/haptics.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::vector<float> Render(const std::string& recipe) {
    return SoundRecipe::Read(Json::Parse(recipe)).Render();
}

/// Upward crossings of zero a second, between two times.
float Frequency(const std::vector<float>& samples, float from, float to) {
    int crossings = 0;
    // Starts one sample late so that the pair i - 1 and i stays within the window. At 440 Hz half
    // a second holds about 220 crossings, and one more or less shifts the result by 2, hence the
    // tolerance of 3 below. A sound shorter than the window makes at() throw.
    for (auto i = size_t(from * SoundRecipe::kSampleRate) + 1; i < size_t(to * SoundRecipe::kSampleRate); ++i) {
        crossings += samples.at(i - 1) <= 0 && samples.at(i) > 0;
    }
    return static_cast<float>(crossings) / (to - from);
}

TEST(SoundRecipe, PlaysNotesRestsAndSweeps) {
    // With steps of 0.5 s, A4 is held by the dash from 0 to 1, the dot rests until 1.5 and C#5
    // sounds until 2. The bar takes no time.
    const auto tune = Render(R"({ "layers": [{ "notes": "A4 - | . C#5", "step": 0.5, "sustain": 1 }] })");
    EXPECT_NEAR(Frequency(tune, 0.5f, 1), 440, 3);
    EXPECT_EQ(Frequency(tune, 1.05f, 1.45f), 0);
    EXPECT_NEAR(Frequency(tune, 1.5f, 2), 554, 3);
    EXPECT_NEAR(std::ranges::max(tune), 0.8, 1e-3);

    const auto sweep = Render(R"({ "layers": [{ "pitch": [200, 3200], "length": 2 }] })");
    // The sweep moves by equal ratios, not equal steps: halfway from 200 to 3200 lies 800, four
    // times the start and a quarter of the end. A linear sweep would be at 1700.
    EXPECT_NEAR(Frequency(sweep, 0.95f, 1.05f), 800, 15);
}

TEST(SoundRecipe, FiltersShapeNoise) {
    const auto noise = [](const char* filter) {
        // Noise has no pitch, but its rate of crossings follows the band that the filter lets
        // through.
        return Frequency(Render(R"({ "layers": [{ "wave": "noise", "length": 1, )"s + filter + "}] }"), 0, 0.5f);
    };
    EXPECT_LT(noise(R"("lowpass": 300)"), 450);
    EXPECT_NEAR(noise(R"("bandpass": 2000, "resonance": 40)"), 2000, 250);
    EXPECT_GT(noise(R"("highpass": 8000)"), 12000);
}

TEST(SoundRecipe, RejectsMistakes) {
    for (const char* layer : {R"("notes": "H4")", R"("pitch": 0)", R"("wave": "flute")", R"("echo": [0.1, 1])",
                              R"("pich": 440)", R"("notes": "x", "step": 100, "repeat": 9)"}) {
        EXPECT_THROW(Render(R"({ "layers": [{ )"s + layer + "}] }"), ContentError) << layer;
    }
}

TEST(SoundRecipe, EveryCommonSoundIsAudibleAndEndsOrLoopsWithoutAClick) {
    TestEngine engine;
    for (const std::string& path : Assets::List("sounds")) {
        const auto* clip = Assets::As<AudioClip>(Assets::LoadObject(path));
        if (!clip) continue;
        const PcmSound sound = clip->Decode();
        EXPECT_NEAR(sound.Length(), clip->Length(), 1e-3) << path;
        // Asks for a peak above 1638, a twentieth of full scale.
        EXPECT_GT(std::ranges::max(sound.samples), INT16_MAX / 20) << path;

        int steepest = 0;
        for (size_t i = 1; i < sound.samples.size(); ++i) {
            steepest = std::max(steepest, std::abs(sound.samples[i] - sound.samples[i - 1]));
        }
        // Going from the last sample back to the first may not be a bigger jump than the steepest
        // one inside the sound, or the seam would be heard.
        EXPECT_LT(std::abs(sound.samples.front() - sound.samples.back()), steepest) << path;
    }
}

TEST(PcmSound, ReadsWavAndRefusesEveryShortenedCopy) {
    // The s suffix on the literal keeps its zero bytes; a plain C string would end at the first
    // one. The note chunk stands in the way of the data and must be skipped.
    const std::string wav =
        "RIFF\0\0\0\0WAVE"
        "fmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\0\0\0\4\0\x10\0"
        "note\1\0\0\0x\0"
        "data\x08\0\0\0\1\0\xFF\xFF\0\x80\xFF\x7F"s;
    const PcmSound sound = PcmSound::FromWav(wav);
    EXPECT_THAT(sound.samples, ElementsAre(1, -1, INT16_MIN, INT16_MAX));
    // Four samples in two channels make 2 moments at 8000 a second.
    EXPECT_FLOAT_EQ(sound.Length(), 2 / 8000.f);
    for (size_t size = 0; size < wav.size(); ++size) EXPECT_THROW(PcmSound::FromWav(wav.substr(0, size)), FormatError);
}

constexpr const char* kSecondOfSound =
    R"({ "components": { "AudioSource": { "clip": { "loop": 1, "layers": [{}] }, "playOnAwake": true } } })";

TEST(AudioSource, EndsWithItsClipOnTheRealClock) {
    TestEngine engine;
    // Stops game time, which must not hold up the sounds.
    Time::SetScale(0);
    auto& plain = engine.Spawn<AudioSource>(kSecondOfSound);
    auto& high = engine.Spawn<AudioSource>(kSecondOfSound);
    auto& looping = engine.Spawn<AudioSource>(kSecondOfSound);
    high.pitch = 2;
    looping.loop = true;

    // At double pitch the second of sound is over after 0.5 s, before this check; at normal pitch
    // it ends between this check and the next at 1.2 s.
    engine.RunSeconds(0.6f);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FALSE(high.IsPlaying());
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(looping.IsPlaying());
    looping.GetSceneObject().SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
}

TEST(AudioSource, IsScaledByItsGroupAndThoseItFeeds) {
    TestEngine engine;
    auto& source = engine.Spawn<AudioSource>(kSecondOfSound);
    auto& mixer = Assets::Load<AudioMixer>(AudioMixer::kMainPath);
    source.volume = 0.5f;
    mixer.SetFloat("Music", -80);
    mixer.SetFloat("FX", -6);
    mixer.SetFloat("Master", -14);
    EXPECT_FALSE(mixer.SetFloat("Voice", 0));
    // Decibels add up along the chain: FX at -6 and Master at -14 give -20 dB, a factor of 0.1,
    // times the source's own 0.5. The source names no group and so goes through FX; Music does not
    // touch it.
    EXPECT_NEAR(Engine::Get<AudioSystem>().Gain(source), 0.05, 1e-5);
    source.group = "Music";
    // At -80 dB a group is silent, exactly 0 and not merely a small factor.
    EXPECT_EQ(Engine::Get<AudioSystem>().Gain(source), 0);
}

TEST(AudioSource, HoldsAVoiceOfTheDeviceOnlyWhilePlaying) {
    // Must precede opening the device. OpenAL Soft then uses its null output, so the test needs no
    // sound hardware.
    setenv("ALSOFT_DRIVERS", "null", 1);
    TestEngine engine;
    AudioSystem& audio = Engine::Get<AudioSystem>();
    ASSERT_TRUE(audio.OpenDevice());
    auto& source = engine.Spawn<AudioSource>(kSecondOfSound);
    source.Play();
    // The source already plays on awake, and playing it again must not take a second voice.
    EXPECT_EQ(audio.VoiceCount(), 1);
    source.GetSceneObject().DestroyImmediate();
    EXPECT_EQ(audio.VoiceCount(), 0);
}

TEST(Haptics, PlaysPatternsInTimeUnlessSwitchedOff) {
    TestEngine engine;
    Haptics& haptics = Engine::Get<Haptics>();
    std::vector<float> felt;
    haptics.Pulsed.Add([&](const HapticPulse& pulse) { felt.push_back(pulse.intensity); });
    const char* pattern = R"({ "Pattern": [{ "Event": { "Time": 0, "EventType": "HapticTransient" } },
        { "Event": { "Time": 0.5, "EventType": "HapticContinuous", "EventDuration": 1,
                     "EventParameters": [{ "ParameterID": "HapticIntensity", "ParameterValue": 0.5 }] } }] })";

    // The first event names no intensity and counts as 1. The second, at 0.5 s, is not yet due
    // after 0.4 s but is after 0.6 s.
    haptics.PlayPattern(pattern, HapticPreset::None);
    engine.RunSeconds(0.4f);
    EXPECT_THAT(felt, ElementsAre(1));
    engine.RunSeconds(0.2f);
    // This pattern cannot be parsed, so the preset passed along with it is played instead, with a
    // pulse of 0.25.
    haptics.PlayPattern("{", HapticPreset::Selection);
    EXPECT_THAT(felt, ElementsAre(1, 0.5f, 0.25f));

    felt.clear();
    haptics.PlayPattern(pattern, HapticPreset::None);
    // Switching off sends a pulse of 0 to stop what is running, and drops the event still waiting
    // at 0.5 s. The preset that follows is ignored.
    haptics.SetEnabled(false);
    haptics.PlayPreset(HapticPreset::HeavyImpact);
    engine.RunSeconds(1);
    EXPECT_THAT(felt, ElementsAre(1, 0));
}

}  // namespace
}  // namespace Varkel
