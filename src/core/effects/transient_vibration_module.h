#pragma once

#include <vector>

#include "platform/scene/behaviour.h"

namespace Varkel {

/// The queue of pulse trains: only its first entry pulses, until its time is up.
class TransientVibrationModule : public Behaviour {
    VARKEL_TYPE(TransientVibrationModule, Behaviour);

    /// Unscaled seconds between two pulses.
    static constexpr float VIBRATION_INTERVAL = 0.1f;

    /// The module in the scene; made when there is none.
    static TransientVibrationModule& Instance();

    /// Queues a train of `duration` seconds, or renews in its place the one that `id` has queued.
    void AddVibration(float androidIntensity, float androidSharpness, float iosIntensity, float iosSharpness,
                      float duration, ObjectId id);
    void RemoveVibration(ObjectId id);

protected:
    void OnFrame() override;

private:
    struct PlayingEffect {
        ObjectId id;
        float endTime = 0;
        float androidIntensity = 0;
        float androidSharpness = 0;
        float iosIntensity = 0;
        float iosSharpness = 0;
    };

    float _vibrationSmallCooldown = 0;
    std::vector<PlayingEffect> _effects;
};

}  // namespace Varkel
