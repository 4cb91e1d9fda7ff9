/*
 * Stores the reserve with the time it was set and works out the refill on reading, so nothing has
 * to run each step.
 */
#include "kits/health/poise.h"

#include <algorithm>

#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel {

VARKEL_FIELDS(Poise, _max, _current, _lastSetTime, _revocerRate);

void Poise::Reset(float recoverRate) {
    _revocerRate = recoverRate;
    Reset();
}

float Poise::GetCurrent() const {
    return std::min(_current + _revocerRate * (Time::PhysicsNow() - _lastSetTime), _max);
}

void Poise::SetCurrent(float value) {
    _current = std::max(value, 0.f);
    _lastSetTime = Time::PhysicsNow();
}

bool Poise::DecreasePoise(float amount) {
    SetCurrent(GetCurrent() - amount);
    // The clamp in `SetCurrent` makes a loss larger than the reserve land on exactly zero.
    if (_current != 0) return false;
    _current = _max;
    return true;
}

}  // namespace Varkel
