#pragma once

#include <utility>

namespace Varkel::Kolvark {

/// Turns readings of a press into taps.
class TapDetector {
public:
    /// From `Pressed`, a finger that is already down must be lifted before it can tap.
    enum class Start { Released, Pressed };

    explicit TapDetector(Start start = Start::Released) : _lastInput(start == Start::Pressed) {}

    /// True when the screen is pressed now and was not at the last reading.
    bool Tapped(bool pressed) { return !std::exchange(_lastInput, pressed) && pressed; }

private:
    bool _lastInput;
};

}  // namespace Varkel::Kolvark
