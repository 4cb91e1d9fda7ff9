#pragma once

#include <vector>

#include "meta/quests/quest_info.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class BaseLevelPlayer;
}

namespace Varkel::Kolvark {

/// The daily quests.
class QuestProgress : public Behaviour {
    VARKEL_TYPE(QuestProgress, Behaviour);

    /// The service of the player's context; null for a level played without one.
    static QuestProgress* Get(const BaseLevelPlayer& player);
    /// `UpdateQuests` on that service, if there is one.
    static void Report(const BaseLevelPlayer& player, QuestInfo info);

    /// Queues `info` until the running level ends.
    void UpdateQuests(QuestInfo info);
    const std::vector<QuestInfo>& PendingQuestInfos() const { return _pendingQuestInfos; }

private:
    std::vector<QuestInfo> _pendingQuestInfos;
};

}  // namespace Varkel::Kolvark
