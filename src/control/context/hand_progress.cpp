#include "control/context/hand_progress.h"

#include "control/context/kolvark_game_context.h"
#include "meta/quests/quest_progress.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandProgress);

void HandProgress::ChangeTotalScore(AGameContext& context, float amount, std::string_view source) {
    GameProgress::ChangeTotalScore(context, amount, source);
}

}  // namespace Varkel::Kolvark
