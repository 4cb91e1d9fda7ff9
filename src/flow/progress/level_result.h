#pragma once

#include "platform/reflect/reflected.h"

namespace Varkel {

/// How a level went: one play of it, or the best of all its plays.
class LevelResult : public Reflected {
    VARKEL_TYPE(LevelResult, Reflected);

    float score = 0;
    /// The number of challenge marks earned.
    int levelChallenge = 0;
    bool completed = false;

    /// Keeps the better of each value. Null changes nothing.
    virtual void Merge(const LevelResult* other);
};

}  // namespace Varkel
