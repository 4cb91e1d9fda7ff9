/*
 * Instantiates the context base for `LevelResult`, which the header declares `extern`.
 */
#include "flow/context/game_context.h"

namespace Varkel {

VARKEL_FIELDS(GameContext);

template class BaseGameContext<LevelResult>;

}  // namespace Varkel
