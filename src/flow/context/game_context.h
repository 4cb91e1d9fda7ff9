#pragma once

#include "flow/context/base_game_context.h"

namespace Varkel {

extern template class BaseGameContext<LevelResult>;

/// A context with plain level results and no services.
class GameContext : public BaseGameContext<LevelResult> {
    VARKEL_TYPE(GameContext, AGameContext);
};

}  // namespace Varkel
