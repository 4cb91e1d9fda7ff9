#pragma once

// The player's two switches. Both are on until switched off, and last between runs.

namespace Varkel {
class AGameContext;
}

namespace Varkel::Kolvark {

struct SoundSettingManager {
    static constexpr const char* kSoundSettingKey = "SoundEnabled";

    static bool GetEnabled();
    static void SetEnabled(AGameContext& context, bool enabled);
    /// Brings the master volume in line with the setting.
    static void Apply(AGameContext& context);
};

struct VibrationSettingManager {
    static constexpr const char* kVibrationSettingKey = "VibrationEnabled";

    static bool GetEnabled();
    static void SetEnabled(bool enabled);
    /// Brings the haptics in line with the setting.
    static void Apply();
};

}  // namespace Varkel::Kolvark
