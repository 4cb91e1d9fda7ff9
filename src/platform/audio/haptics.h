#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/haptic_preset.h"
#include "platform/base/event.h"
#include "platform/scene/engine.h"

namespace Varkel {

/// One stretch of vibration.
struct HapticPulse {
    float intensity = 0;  ///< 0 to 1; 0 silences the motors.
    float sharpness = 0;  ///< 0 is a dull rumble, 1 a crisp buzz.
    float seconds = 0;
};

/// Vibration feedback, on the real clock. It has no motor of its own: whoever has one listens to `Pulsed`.
class Haptics : public System {
public:
    /// Each pulse replaces the one before.
    Event<const HapticPulse&> Pulsed;

    /// The player's switch. While off, nothing is felt.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    void PlayPreset(HapticPreset preset);
    /// Seconds from its first pulse to the end of its last.
    static float Duration(HapticPreset preset);

    /// One short tap.
    void PlayTransient(float intensity, float sharpness);

    /// Plays a JSON pattern of timed "HapticTransient" and "HapticContinuous" events, or `fallback` if it is
    /// unreadable.
    void PlayPattern(std::string_view pattern, HapticPreset fallback);

    void StartContinuous(float intensity, float sharpness, float seconds);
    /// Changes the continuous vibration for the rest of its time.
    void UpdateContinuous(float intensity, float sharpness);
    void StopContinuous();

    void StopAll();

    void Run(Phase phase) override;

    /// A pulse that begins `start` seconds into a pattern.
    struct Beat {
        float start = 0;
        HapticPulse pulse;
    };

private:
    void Schedule(const std::vector<Beat>& beats);
    void PlayDue();

    bool _isEnabled = true;
    std::vector<Beat> _pending;  // Their starts count from now.
    float _continuousLeft = 0;
};

}  // namespace Varkel
