/*
 * Plays one of four kinds of haptics, chosen by the Android settings on every platform. Continuous
 * effects go through managers shared by all items: one drives the device's continuous vibration,
 * the other imitates it by repeating a preset. The imitation advances only while some item's frame
 * hook calls its Update.
 */
#include "core/effects/haptic_advanced_effect_reusable.h"

#include <algorithm>

#include "core/effects/transient_vibration_module.h"
#include "platform/assets/text_asset.h"
#include "platform/audio/haptics.h"
#include "platform/reflect/describe.h"

namespace Varkel {
namespace {

using DeviceManager = HapticAdvancedEffectReusable::ContinuousEffectManager;
using ImitatingManager = HapticAdvancedEffectReusable::ContinuousAndroidEffectManager;

float Now() {
    return static_cast<float>(Time::RealNow());
}

}  // namespace

VARKEL_FIELDS(HapticAdvancedEffectReusable, IOSVibrationType, AndroidVibrationType);
VARKEL_FIELDS(HapticAdvancedEffectReusable::VibrationType, hapticType, intensity, sharpness, duration, fallbackOld,
              presetHapticType, AHAP);

void HapticAdvancedEffectReusable::OnPlay() {
    const VibrationType& vibration = AndroidVibrationType;
    switch (vibration.hapticType) {
        case HapticType::Preset: Engine::Get<Haptics>().PlayPreset(vibration.presetHapticType); break;
        case HapticType::Continuous:
            // The flag lets one item start only once until it is stopped, so playing it again does
            // not lengthen the vibration.
            if (std::exchange(_continuousStarted, true)) break;
            Engine::Get<ImitatingManager>().Play(vibration.duration, vibration.presetHapticType);
            break;
        case HapticType::Transient:
            // Filed under this item's id, which is how Stop finds it again.
            TransientVibrationModule::Instance().AddVibration(vibration.intensity, vibration.sharpness,
                                                              vibration.intensity, vibration.sharpness,
                                                              vibration.duration, Id());
            break;
        case HapticType::Advanced:
            Engine::Get<Haptics>().PlayPattern(vibration.AHAP ? vibration.AHAP->text : "", vibration.fallbackOld);
            break;
    }
}

// Presets and patterns are not touched here and run to their end.
void HapticAdvancedEffectReusable::Stop() {
    if (AndroidVibrationType.hapticType == HapticType::Continuous) StopContinuous();
    if (AndroidVibrationType.hapticType == HapticType::Transient) {
        TransientVibrationModule::Instance().RemoveVibration(Id());
    }
}

void HapticAdvancedEffectReusable::StopImmediately() {
    const HapticType type = AndroidVibrationType.hapticType;
    if (type == HapticType::Continuous || type == HapticType::Transient) return Stop();
    // Presets and patterns leave no handle to stop one by, so this ends the haptics of other items
    // too.
    Engine::Get<Haptics>().StopAll();
}

void HapticAdvancedEffectReusable::StopContinuous() {
    // Stopping and then disabling the item reaches the shared managers only once.
    if (!std::exchange(_continuousStarted, false)) return;
    Engine::Get<DeviceManager>().Stop();
    Engine::Get<ImitatingManager>().Stop();
}

void HapticAdvancedEffectReusable::OnDisable() {
    StopContinuous();
}

void HapticAdvancedEffectReusable::OnFrame() {
    Engine::Get<ImitatingManager>().Update();
}

void DeviceManager::Play(float intensity, float sharpness, float duration, HapticPreset) {
    // A play that joins a running vibration changes its strength but not its end: started at 10
    // for 2 seconds and joined at 11 for 5, it still ends at 12.
    if (_parallelPlayCount != 0 && IsPlaying()) {
        Engine::Get<Haptics>().UpdateContinuous(intensity, sharpness);
    } else {
        Engine::Get<Haptics>().StartContinuous(intensity, sharpness, duration);
        _vibrationEndTime = Now() + duration;
    }
    ++_parallelPlayCount;
}

bool DeviceManager::IsPlaying() const {
    return _vibrationEndTime >= Now();
}

void DeviceManager::Stop() {
    // With two plays counted, the first stop only lowers the count to 1 and the vibration goes on.
    if (_parallelPlayCount-- != 1 || !IsPlaying()) return;
    Engine::Get<Haptics>().StopContinuous();
    _vibrationEndTime = 0;
}

void ImitatingManager::Play(float duration, HapticPreset preset) {
    const auto running = std::ranges::find(_vibrates, preset, &Vibration::preset);
    if (running == _vibrates.end()) {
        _vibrates.push_back({preset, Now() + duration});
    } else {
        // Plays of the same preset add up: an entry ending at 12 that is played for 3 more seconds
        // ends at 15.
        running->endTime += duration;
    }
}

bool ImitatingManager::IsPlaying() const {
    return std::ranges::any_of(_vibrates, [](const Vibration& vibration) { return vibration.endTime >= Now(); });
}

void ImitatingManager::CleanUpVibrates() {
    std::erase_if(_vibrates, [](const Vibration& vibration) { return vibration.endTime < Now(); });
}

void ImitatingManager::Update() {
    CleanUpVibrates();
    const float physicsTime = Time::PhysicsNow();
    // However many items call this in a frame, the gap check lets one pulse through. The gap is
    // measured in physics time, the end times in real time.
    if (!IsPlaying() || physicsTime - _lastVibrationTime <= delay) return;
    _lastVibrationTime = physicsTime;
    // The oldest preset still running is the one repeated; the others wait until it expires.
    Engine::Get<Haptics>().PlayPreset(_vibrates.front().preset);
}

}  // namespace Varkel
