#pragma once

#include <vector>

#include "core/effects/a_reusable_item.h"
#include "platform/audio/haptic_preset.h"

namespace Varkel {

class TextAsset;

/// A preset, a lasting buzz, a pulse train or a written pattern. It never counts as running.
class HapticAdvancedEffectReusable : public AReusableItem {
    VARKEL_TYPE(HapticAdvancedEffectReusable, AReusableItem);

    enum class HapticType { Preset, Continuous, Transient, Advanced };

    struct VibrationType {
        VARKEL_RECORD(VibrationType);

        HapticType hapticType = HapticType::Preset;
        float intensity = 0;  ///< Of a pulse train, 0 to 1.
        float sharpness = 0;
        float duration = 0;  ///< Seconds of a buzz or a pulse train.
        /// Played when the pattern cannot be.
        HapticPreset fallbackOld = HapticPreset::Selection;
        /// The preset, which a buzz repeats.
        HapticPreset presetHapticType = HapticPreset::Selection;
        Ref<TextAsset> AHAP;
    };

    /// Shares the device's one continuous vibration among its players. One for each engine.
    class ContinuousEffectManager {
    public:
        void Play(float intensity, float sharpness, float duration, HapticPreset fallbackOldiOS);
        bool IsPlaying() const;
        void Stop();

    private:
        int _parallelPlayCount = 0;
        float _vibrationEndTime = 0;
    };

    /// Imitates a continuous vibration by repeating a preset. One for each engine.
    class ContinuousAndroidEffectManager {
    public:
        /// Seconds of physics time between two pulses.
        static constexpr float delay = 0.11f;

        /// Adds `duration` to whatever is left of this preset's vibration.
        void Play(float duration, HapticPreset preset);
        bool IsPlaying() const;
        void CleanUpVibrates();
        void Update();
        /// Ends the vibration of every item.
        void Stop() { _vibrates.clear(); }

    private:
        struct Vibration {
            HapticPreset preset;
            float endTime;  ///< Real seconds since start-up.
        };

        std::vector<Vibration> _vibrates;
        float _lastVibrationTime = 0;
    };

    /// Stored only; every operation reads `AndroidVibrationType`.
    VibrationType IOSVibrationType;
    VibrationType AndroidVibrationType;

    void StopContinuous();

    void Stop() override;
    void StopImmediately() override;
    bool IsActive() const override { return false; }

protected:
    void OnPlay() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool _continuousStarted = false;
};

}  // namespace Varkel
