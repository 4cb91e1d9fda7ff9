/*
 * Applies a score change through the base class, then reports it to the quests if the context is
 * this game's and has them.
 */
#include "control/context/hand_progress.h"

#include "control/context/kolvark_game_context.h"
#include "meta/quests/quest_progress.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(HandProgress);

void HandProgress::ChangeTotalScore(AGameContext& context, float amount, std::string_view source) {
    GameProgress::ChangeTotalScore(context, amount, source);
    const auto* game = dynamic_cast<const KolvarkGameContext*>(&context);
    if (!game || !game->questProgress) return;
    // The amount keeps its sign: -50 is sent as "spend_money" with -50, and 0 counts as earned.
    game->questProgress->UpdateQuestsImmediately({amount >= 0 ? "earn_money" : "spend_money", amount});
}

}  // namespace Varkel::Kolvark
