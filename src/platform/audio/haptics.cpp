/*
 * Turns presets, taps, patterns and continuous vibrations into beats, each a start time and a
 * pulse of intensity, sharpness and seconds. They all go through `Schedule`, which raises `Pulsed`
 * at once for those that are due and leaves the rest in `_pending`. `Run` counts the waiting beats
 * down on the unscaled clock in the audio phase. Continuous vibration also keeps its remaining
 * time in `_continuousLeft`, so that it can be changed midway.
 */
#include "platform/audio/haptics.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace Varkel {
namespace {

using Beats = std::vector<Haptics::Beat>;

constexpr float kTapSeconds = 0.04f;

// Beats are listed in order of time, and `Duration` relies on the last one being the last to end.
Beats BeatsOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {{0, {0.25f, 0.8f, 0.02f}}};
        case HapticPreset::Success: return {{0, {0.4f, 0.6f, 0.04f}}, {0.12f, {0.9f, 0.7f, 0.08f}}};
        case HapticPreset::Warning: return {{0, {0.9f, 0.5f, 0.08f}}, {0.18f, {0.5f, 0.5f, 0.05f}}};
        case HapticPreset::Failure:
            return {{0, {0.6f, 0.4f, 0.05f}}, {0.1f, {0.8f, 0.4f, 0.05f}}, {0.2f, {1, 0.2f, 0.14f}}};
        case HapticPreset::LightImpact: return {{0, {0.35f, 0.5f, 0.03f}}};
        case HapticPreset::MediumImpact: return {{0, {0.65f, 0.5f, 0.05f}}};
        case HapticPreset::HeavyImpact: return {{0, {1, 0.4f, 0.09f}}};
        case HapticPreset::RigidImpact: return {{0, {1, 1, 0.025f}}};
        case HapticPreset::SoftImpact: return {{0, {0.4f, 0, 0.1f}}};
        case HapticPreset::None: break;
    }
    return {};
}

// A value that is found is clamped to 0 to 1; the fallback is returned as it is.
float ReadParameter(const Json& event, std::string_view id, float fallback) {
    const Json* parameters = event.Find("EventParameters");
    if (!parameters) return fallback;
    for (const Json& parameter : parameters->Items()) {
        if (parameter.At("ParameterID").AsString() == id) return Clamp01(parameter.At("ParameterValue").AsFloat());
    }
    return fallback;
}

// Skips entries that are not events and events of other kinds, such as sounds. Only continuous
// events are asked for a duration; other haptic ones last `kTapSeconds`.
Beats ReadPattern(const Json& json) {
    Beats beats;
    for (const Json& entry : json.At("Pattern").Items()) {
        const Json* event = entry.Find("Event");
        if (!event) continue;
        const std::string& type = event->At("EventType").AsString();
        if (!type.starts_with("Haptic")) continue;
        const float seconds = type == "HapticContinuous" ? event->At("EventDuration").AsFloat() : kTapSeconds;
        beats.push_back(
            {event->At("Time").AsFloat(),
             {ReadParameter(*event, "HapticIntensity", 1), ReadParameter(*event, "HapticSharpness", 0.5f), seconds}});
    }
    return beats;
}

}  // namespace

void Haptics::SetEnabled(bool enabled) {
    // Must come before the flag changes: `Schedule` drops everything while disabled, including the
    // beat that ends a running vibration.
    if (!enabled) StopAll();
    _isEnabled = enabled;
}

void Haptics::PlayPreset(HapticPreset preset) {
    Schedule(BeatsOf(preset));
}

float Haptics::Duration(HapticPreset preset) {
    const Beats beats = BeatsOf(preset);
    // For Success that is 0.12 + 0.08 = 0.2 seconds.
    return beats.empty() ? 0 : beats.back().start + beats.back().pulse.seconds;
}

void Haptics::PlayTransient(float intensity, float sharpness) {
    Schedule({{0, {intensity, sharpness, kTapSeconds}}});
}

void Haptics::PlayPattern(std::string_view pattern, HapticPreset fallback) {
    try {
        // The whole pattern is read before any of it is scheduled, so a pattern that fails halfway
        // plays nothing but the fallback.
        Schedule(ReadPattern(Json::Parse(pattern, "haptic pattern")));
    } catch (const ContentError& error) {
        Log::Warning("{}", error.what());
        PlayPreset(fallback);
    }
}

void Haptics::StartContinuous(float intensity, float sharpness, float seconds) {
    _continuousLeft = seconds;
    UpdateContinuous(intensity, sharpness);
}

void Haptics::UpdateContinuous(float intensity, float sharpness) {
    // Replays the vibration with the new strength for just the time left, so updates do not
    // prolong it. Once the time is up, they do nothing.
    if (_continuousLeft > 0) Schedule({{0, {intensity, sharpness, _continuousLeft}}});
}

void Haptics::StopContinuous() {
    // The list holds one default beat. An empty list would raise no `Pulsed`, and listeners would
    // not learn of the stop.
    if (std::exchange(_continuousLeft, 0.f) > 0) Schedule({{}});
}

void Haptics::StopAll() {
    // Otherwise the later beats of a pattern would still play after the stop.
    _pending.clear();
    _continuousLeft = 0;
    Schedule({{}});
}

void Haptics::Run(Phase phase) {
    if (phase != Phase::Audio) return;
    _continuousLeft = std::max(_continuousLeft - Time::UnscaledDelta(), 0.f);
    // With steps of 0.05 seconds, a beat at 0.12 goes to 0.07, 0.02 and then -0.03, and plays on
    // the third.
    for (Beat& beat : _pending) beat.start -= Time::UnscaledDelta();
    PlayDue();
}

void Haptics::Schedule(const Beats& beats) {
    // Beats sent while disabled are lost, not kept for later.
    if (!_isEnabled) return;
    _pending.insert(_pending.end(), beats.begin(), beats.end());
    PlayDue();
}

void Haptics::PlayDue() {
    // The list is moved out first. Beats still waiting go back into the emptied `_pending`, and a
    // listener of `Pulsed` that schedules more does not disturb this loop.
    for (const Beat& beat : std::exchange(_pending, {})) {
        if (beat.start > 0) {
            _pending.push_back(beat);
        } else {
            Pulsed(beat.pulse);
        }
    }
}

}  // namespace Varkel
