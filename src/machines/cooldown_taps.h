#pragma once

#include "minigame/tap_detector.h"

namespace Varkel::Kolvark {

/// Taps that count only once a wait has run out, as a machine's tap phase begins. While it waits, presses are not
/// read at all, so a finger held through the wait taps as soon as it counts.
class CooldownTaps {
public:
    /// Starts the wait, of that many seconds, without opening.
    void Wait(float seconds) { _remaining = seconds; }
    /// Ends the counting until the next wait has run out.
    void Close() { _isOpen = false; }
    bool IsOpen() const { return _isOpen; }
    /// One physics step of the wait; true at the step that ends it.
    bool CountDown(float deltaTime) {
        _remaining -= deltaTime;
        _isOpen = _remaining <= 0;
        return _isOpen;
    }
    /// Whether the screen has been pressed anew since the last reading.
    bool Tapped(bool pressed) { return _taps.Tapped(pressed); }

private:
    float _remaining = 0;
    bool _isOpen = false;
    TapDetector _taps;
};

}  // namespace Varkel::Kolvark
