/*
 * Keeps each volume in decibels in a cache, passes changes on to the mixers, and converts to the
 * linear scale for callers and the saved progress. Reads come from the cache and not from a mixer,
 * so a volume can be set before a referenced mixer has loaded; `MixerLoaded` then replays the
 * cache into it. `Initialize` has to come before `UpdateAll`, which uses the context unchecked.
 */
#include "flow/context/audio_mixer_control.h"

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "platform/audio/audio_mixer.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

/// Silence on the linear scale, which is -80 dB.
constexpr float kMinValue = 0.0001f;
constexpr const char* kDataPrefix = "audio:";

// The offset keeps the logarithm finite at 0, and the factor makes 1 come out as 0 dB, since
// 0.9999 + 0.0001 is 1.
float ToDecibels(float linear) {
    return 20 * std::log10(linear * 0.9999f + kMinValue);
}

// Undoes `ToDecibels` up to rounding: -20 dB gives (0.1 - 0.0001) * 1.0001, about 0.1. The clamp
// turns anything below -80 dB into 0 instead of a negative volume.
float ToLinear(float decibels) {
    return std::max((std::pow(10.f, decibels * 0.05f) - kMinValue) * 1.0001f, 0.f);
}

}  // namespace

VARKEL_FIELDS(AudioMixerControl, mixers, mixerAssetReferences, music, fx, master);

void AudioMixerControl::Initialize(AGameContext& context) {
    _context = context;
    for (AssetReference& reference : mixerAssetReferences) {
        reference.LoadAsync().OnCompleted([self = Ref(this)](const AssetLoad& load) {
            if (auto* mixer = load.Result<AudioMixer>(); mixer && self) self->MixerLoaded(*mixer);
        });
    }
    UpdateAll();
}

void AudioMixerControl::MixerLoaded(AudioMixer& mixer) {
    for (const auto& [key, decibels] : _cachedValues) mixer.SetFloat(key, decibels);
    _isLoaded = true;
}

float AudioMixerControl::GetValue(const std::string& key) const {
    return ToLinear(GetMixerValue(key));
}

void AudioMixerControl::SetValue(const std::string& key, float linear) {
    SetMixerValue(key, ToDecibels(linear));
    if (_autoSave) SaveAll();
}

float AudioMixerControl::GetMixerValue(const std::string& key) const {
    const float* decibels = _cachedValues.Find(key);
    return decibels ? *decibels : 0;
}

void AudioMixerControl::SetMixerValue(const std::string& key, float decibels) {
    _cachedValues[key] = decibels;
    for (const Ref<AudioMixer>& mixer : mixers) mixer->SetFloat(key, decibels);
    for (const AssetReference& reference : mixerAssetReferences) {
        if (auto* mixer = reference.GetAsset<AudioMixer>()) mixer->SetFloat(key, decibels);
    }
}

void AudioMixerControl::SetAutoSave(bool autoSave) {
    if (std::exchange(_autoSave, autoSave) != autoSave && autoSave) SaveAll();
}

void AudioMixerControl::SaveAll() {
    if (!_context) return;
    for (const std::string& key : {music, fx, master})
        _context->GameProgressValue().SetFloat(kDataPrefix + key, GetValue(key));
    _context->SaveProgress();
}

void AudioMixerControl::UpdateAll() {
    // With saving on, the first `SetValue` would write all three volumes from the cache, over
    // stored ones not yet read. Turning it back on writes them once, and leaves it on even if it
    // was off before.
    SetAutoSave(false);
    for (const std::string& key : {music, fx, master})
        SetValue(key, _context->GameProgressValue().GetFloat(kDataPrefix + key, 1));
    SetAutoSave(true);
}

}  // namespace Varkel
