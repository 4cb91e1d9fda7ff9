#include "meta/quests/quest_progress.h"

#include "flow/context/a_game_context.h"
#include "flow/levels/base_level_player.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(QuestProgress);

QuestProgress* QuestProgress::Get(const BaseLevelPlayer& player) {
    return player.Context() ? player.Context()->GetComponentInChildren<QuestProgress>() : nullptr;
}

void QuestProgress::Report(BaseLevelPlayer& player, QuestInfo info) {
    if (QuestProgress* quests = Get(player)) quests->UpdateQuests(std::move(info));
}

void QuestProgress::UpdateQuests(QuestInfo info) {
    _pendingQuestInfos.push_back(std::move(info));
}

}  // namespace Varkel::Kolvark
