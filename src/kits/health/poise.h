#pragma once

#include "platform/reflect/reflected.h"

namespace Varkel {

/// A reserve against staggering that refills with physics time.
class Poise {
    VARKEL_RECORD(Poise);

public:
    float Max() const { return _max; }
    void SetMax(float max) { _max = max; }

    /// Fills the reserve. `recoverRate` is what it regains in a second.
    void Reset(float recoverRate);
    void Reset() { SetCurrent(_max); }

    float GetCurrent() const;
    void SetCurrent(float value);

    /// Whether this loss broke the reserve, which is then full again at once.
    bool DecreasePoise(float amount);

private:
    float _max = 0;
    /// As it was at `_lastSetTime`.
    float _current = 0;
    float _lastSetTime = 0;
    float _revocerRate = 0;
};

}  // namespace Varkel
