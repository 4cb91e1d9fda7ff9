#pragma once

#include "platform/audio/haptics.h"

namespace Varkel {

/// Sends the engine's haptics to the first game controller that can rumble or, failing that, to the device's own
/// vibrator. Without either it does nothing. Ask the engine for it once to switch it on.
class Rumble {
public:
    Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble();

private:
    struct Motors;

    void Play(const HapticPulse& pulse);

    std::unique_ptr<Motors> _motors;
};

}  // namespace Varkel
