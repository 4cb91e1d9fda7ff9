#pragma once

#include "level/runtime/level.h"

namespace Varkel {

/// A level that the flow controller can play.
class BaseLevel : public Level {
    VARKEL_TYPE(BaseLevel, Level);

    /// Free for the level's author.
    int tag = 0;

    const TypeInfo& PlayerType() const override;
};

}  // namespace Varkel
