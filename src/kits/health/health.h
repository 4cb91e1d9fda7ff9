#pragma once

#include "platform/reflect/reflected.h"

namespace Varkel {

/// Hit points. Every write keeps them between zero and the maximum.
class Health {
    VARKEL_RECORD(Health);

public:
    Health() = default;
    explicit Health(float max) : _max(max), _current(max) {}

    float Max() const { return _max; }
    void SetMax(float max);
    float Current() const { return _current; }
    void SetCurrent(float current);
    /// The share of the maximum, from 0 to 1.
    float Percentage() const { return _current / _max; }
    void SetPercentage(float share) { SetCurrent(_max * share); }

    /// Only exactly zero is dead.
    bool Alive() const { return _current != 0; }
    bool Full() const { return _max == _current; }

private:
    float _max = 0;
    float _current = 0;
};

}  // namespace Varkel
