#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset_reference.h"
#include "platform/base/ordered_map.h"

namespace Varkel {

class AGameContext;
class AudioMixer;

/// The game's three volumes: linear values from 0 to 1 in the saved progress, decibels on the mixers.
class AudioMixerControl : public Asset {
    VARKEL_TYPE(AudioMixerControl, Asset);

    std::vector<Ref<AudioMixer>> mixers;
    /// Loaded by `Initialize`; each gets the current values when it arrives.
    std::vector<AssetReference> mixerAssetReferences;
    /// The mixers' parameter for each volume.
    std::string music = "Music";
    std::string fx = "FX";
    std::string master = "Master";

    void Initialize(AGameContext& context);
    /// Whether a mixer of `mixerAssetReferences` has arrived.
    bool IsLoaded() const { return _isLoaded; }

    /// Linear. Setting one saves the progress while `AutoSave` is on.
    float GetValue(const std::string& key) const;
    void SetValue(const std::string& key, float linear);
    float Music() const { return GetValue(music); }
    float FX() const { return GetValue(fx); }
    float Master() const { return GetValue(master); }
    void SetMusic(float linear) { SetValue(music, linear); }
    void SetFX(float linear) { SetValue(fx, linear); }
    void SetMaster(float linear) { SetValue(master, linear); }

    /// Decibels, 0 until set. Setting one saves nothing.
    float GetMixerValue(const std::string& key) const;
    void SetMixerValue(const std::string& key, float decibels);
    float MusicRaw() const { return GetMixerValue(music); }
    float FXRaw() const { return GetMixerValue(fx); }
    float MasterRaw() const { return GetMixerValue(master); }
    void SetMusicRaw(float decibels) { SetMixerValue(music, decibels); }
    void SetFXRaw(float decibels) { SetMixerValue(fx, decibels); }
    void SetMasterRaw(float decibels) { SetMixerValue(master, decibels); }

    bool AutoSave() const { return _autoSave; }
    /// Turning it on saves.
    void SetAutoSave(bool autoSave);

    /// Writes the three volumes to the saved progress. Does nothing before `Initialize`.
    void SaveAll();
    /// Takes the three volumes from the saved progress.
    void UpdateAll();

private:
    void MixerLoaded(AudioMixer& mixer);

    OrderedMap<std::string, float> _cachedValues;
    Ref<AGameContext> _context;
    bool _isLoaded = false;
    bool _autoSave = true;
};

}  // namespace Varkel
