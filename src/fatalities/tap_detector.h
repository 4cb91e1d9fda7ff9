#pragma once

#include <utility>

namespace Varkel::Kolvark {

/// Turns readings of a press into taps.
class TapDetector {
public:
    /// With `pressed`, a finger that is already down must be lifted before it can tap.
    explicit TapDetector(bool pressed = false) : _lastInput(pressed) {}

    /// True when the screen is pressed now and was not at the last reading.
    bool Tapped(bool pressed) { return !std::exchange(_lastInput, pressed) && pressed; }

private:
    bool _lastInput;
};

}  // namespace Varkel::Kolvark
