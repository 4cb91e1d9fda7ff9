/*
 * Gives each kind of quest a class of its own that adds only what differs from `Quest`: which
 * events count, and for some kinds when completion is possible. An event enters through
 * `UpdateQuestProgress` and, if it fits, ends in `Quest::Advance`; the base class holds the target
 * and the count. The last classes inherit the empty `UpdateQuestProgress`, so events leave them
 * unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "meta/quests/quest.h"

namespace Varkel {
class ItemGroupData;
}

// A quest's kind is its class: a day never swaps a quest for a kind that it already has.

namespace Varkel::Kolvark {

class QuestKillEnemies : public Quest {
    VARKEL_TYPE(QuestKillEnemies, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

// Listens for an event of its own; a plain "enemy_killed" does not advance it.
class QuestKillEnemiesWithWeapon : public Quest {
    VARKEL_TYPE(QuestKillEnemiesWithWeapon, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

class QuestGetTheEnemiesInTheMud : public Quest {
    VARKEL_TYPE(QuestGetTheEnemiesInTheMud, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

class QuestHoldAndRotateHandSkinOnShop : public Quest {
    VARKEL_TYPE(QuestHoldAndRotateHandSkinOnShop, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

class QuestUseMoneyMultiplierButton : public Quest {
    VARKEL_TYPE(QuestUseMoneyMultiplierButton, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

// Sums the amounts of the events, so the target is a sum of money and not a number of earnings.
class QuestEarnMoney : public Quest {
    VARKEL_TYPE(QuestEarnMoney, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

// Counts levels when they start, so a level need not be finished.
class QuestPlayNLevel : public Quest {
    VARKEL_TYPE(QuestPlayNLevel, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
};

class QuestBreakAnObject : public Quest {
    VARKEL_TYPE(QuestBreakAnObject, Quest);

    // Must equal the `additional` of the event exactly, including case.
    std::string obstacleName;

    void UpdateQuestProgress(const QuestInfo& info) override;
};

class QuestCatchEnemyFromHisSelectedPart : public Quest {
    VARKEL_TYPE(QuestCatchEnemyFromHisSelectedPart, Quest);

    // The values index the table of names in `UpdateQuestProgress`, so a part added or moved here
    // must be added or moved there.
    enum class BodyPart { Head, Leg, Arm };

    BodyPart bodyPart = BodyPart::Head;

    void UpdateQuestProgress(const QuestInfo& info) override;
};

class QuestClaimASkinAtTheLevelEnd : public Quest {
    VARKEL_TYPE(QuestClaimASkinAtTheLevelEnd, Quest);

    void UpdateQuestProgress(const QuestInfo& info) override;
    /// While there is a gift left to offer.
    bool CanQuestBeCompleted() const override;
};

class QuestSpendMoney : public Quest {
    VARKEL_TYPE(QuestSpendMoney, Quest);

    // Needed by `CanQuestBeCompleted`, which uses it unchecked. Progress ignores it: money spent
    // on anything counts.
    Ref<ItemGroupData> marketItemGroup;

    void UpdateQuestProgress(const QuestInfo& info) override;
    /// While the group's first rule set has something to buy for no more than the target.
    bool CanQuestBeCompleted() const override;
};

/// Counts each station once a day.
class QuestUseFatality : public Quest {
    VARKEL_TYPE(QuestUseFatality, Quest);

    // The same key serves all quests of this class, which relies on a day holding no more than one
    // of them.
    static constexpr const char* save_UsedFatalities = "save_used_fatalities";

    void Init(AGameContext& context) override;
    void UpdateQuestProgress(const QuestInfo& info) override;
    void ResetProgress() override;

private:
    // Saved as one text joined by commas, so the names themselves must not contain any.
    std::vector<std::string> _usedFatalities;
};

// Nothing in play advances these; only `QuestProgress::CompleteAllQuests` does.

class QuestCheckAllHandSkinCategories : public Quest {
    VARKEL_TYPE(QuestCheckAllHandSkinCategories, Quest);
};

class QuestPlayDifferentHandSkin : public Quest {
    VARKEL_TYPE(QuestPlayDifferentHandSkin, Quest);
};

class QuestPlayDifferentHandSkinThatHaveDifferentRarity : public Quest {
    VARKEL_TYPE(QuestPlayDifferentHandSkinThatHaveDifferentRarity, Quest);
};

class QuestPlayGameForAWhile : public Quest {
    VARKEL_TYPE(QuestPlayGameForAWhile, Quest);
};

class QuestUnlockNewHandSkins : public Quest {
    VARKEL_TYPE(QuestUnlockNewHandSkins, Quest);
};

}  // namespace Varkel::Kolvark
