#pragma once

namespace Varkel {

/// Tracks how far the frame has come between two physics steps.
class InterpolationCalculator {
public:
    /// Call once a frame. Returns the share of a physics step that has passed since the last one.
    float Update();

private:
    float _time = 0;
};

}  // namespace Varkel
