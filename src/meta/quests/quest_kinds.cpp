/*
 * Turns reported events into quest progress. Each `UpdateQuestProgress` here compares the
 * identifier with the one string its kind listens for, and passes either 1 or the event's amount
 * to `Advance`. Some kinds also check `additional`, and two work out from the player's possessions
 * whether they can be completed at all. `QuestUseFatality` keeps a saved list of its own, which
 * has to be loaded and cleared along with the state of the base class.
 */
#include "meta/quests/quest_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "control/context/kolvark_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "meta/gifts/gift_progress.h"
#include "meta/items/item_lists.h"
#include "meta/items/item_selector_with_remote_order.h"
#include "meta/store.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(QuestKillEnemies);
VARKEL_FIELDS(QuestKillEnemiesWithWeapon);
VARKEL_FIELDS(QuestGetTheEnemiesInTheMud);
VARKEL_FIELDS(QuestHoldAndRotateHandSkinOnShop);
VARKEL_FIELDS(QuestUseMoneyMultiplierButton);
VARKEL_FIELDS(QuestEarnMoney);
VARKEL_FIELDS(QuestPlayNLevel);
VARKEL_FIELDS(QuestBreakAnObject, obstacleName);
VARKEL_FIELDS(QuestCatchEnemyFromHisSelectedPart, bodyPart);
VARKEL_FIELDS(QuestClaimASkinAtTheLevelEnd);
VARKEL_FIELDS(QuestSpendMoney, marketItemGroup);
VARKEL_FIELDS(QuestUseFatality);
VARKEL_FIELDS(QuestCheckAllHandSkinCategories);
VARKEL_FIELDS(QuestPlayDifferentHandSkin);
VARKEL_FIELDS(QuestPlayDifferentHandSkinThatHaveDifferentRarity);
VARKEL_FIELDS(QuestPlayGameForAWhile);
VARKEL_FIELDS(QuestUnlockNewHandSkins);

void QuestKillEnemies::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "enemy_killed") Advance(1);
}

void QuestKillEnemiesWithWeapon::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "enemy_killed_with_weapon") Advance(1);
}

void QuestGetTheEnemiesInTheMud::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "mud_enemy") Advance(1);
}

void QuestHoldAndRotateHandSkinOnShop::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "quest_rotate_on_shop") Advance(1);
}

void QuestUseMoneyMultiplierButton::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "claim3x_button") Advance(1);
}

void QuestEarnMoney::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "earn_money") Advance(info.amount);
}

void QuestPlayNLevel::UpdateQuestProgress(const QuestInfo& info) {
    // Adds the event's amount, which is 0 unless the sender sets it, so an event without an amount
    // counts for nothing.
    if (info.questIdentifier == "level_started") Advance(info.amount);
}

void QuestBreakAnObject::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "AnObjectIsBroken" && info.additional == obstacleName) Advance(1);
}

void QuestCatchEnemyFromHisSelectedPart::UpdateQuestProgress(const QuestInfo& info) {
    // Indexed by `BodyPart`, so the order must follow the enumerators: `Leg` is 1 and gives "Leg".
    // A value beyond the table makes `at` throw.
    constexpr std::array kNames{"Head", "Leg", "Arm"};
    if (info.questIdentifier == "enemy_catched" && info.additional == kNames.at(static_cast<size_t>(bodyPart)))
        Advance(1);
}

void QuestClaimASkinAtTheLevelEnd::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier == "claim_skin") Advance(1);
}

bool QuestClaimASkinAtTheLevelEnd::CanQuestBeCompleted() const {
    const GiftProgress* gifts = Context().giftProgress.Get();
    // No gift progress, or a group of another type, counts as having no gift left.
    auto* group = gifts ? gifts->giftItemGroup.As<ItemSelectorWithRemoteOrder>() : nullptr;
    int displayCount = 0;
    return group && group->orderedSelector.Select(Context(), *group, displayCount).set;
}

void QuestSpendMoney::UpdateQuestProgress(const QuestInfo& info) {
    // The sign is dropped, so amounts of -50 and 50 both add 50.
    if (info.questIdentifier == "spend_money") Advance(std::abs(info.amount));
}

bool QuestSpendMoney::CanQuestBeCompleted() const {
    AGameProgress& saved = Context().GameProgressValue();
    return std::ranges::any_of(AllItemsOf(*marketItemGroup, 0), [&](const ItemSet::ItemPath& path) {
        // With a target of 500, an item not yet owned that costs 500 is enough, and one at 501 is
        // not. The answer depends on the target, so that must be set before this is asked.
        return !saved.GetItemSet(*path.set).HasItem(path.id) && static_cast<float>(path.GetItem().cost) <= TotalCount();
    });
}

void QuestUseFatality::Init(AGameContext& context) {
    Quest::Init(context);
    // Restores the names already counted, so that they are still refused after a restart.
    _usedFatalities = Split(context.GameProgressValue().GetString(save_UsedFatalities), ',');
}

void QuestUseFatality::UpdateQuestProgress(const QuestInfo& info) {
    if (info.questIdentifier != "fat_used" || std::ranges::count(_usedFatalities, info.additional) > 0) return;
    Advance(info.amount);
    // The name is recorded even when the quest was already complete and `Advance` changed nothing.
    _usedFatalities.push_back(info.additional);
    StoreString(Context(), save_UsedFatalities, Join(_usedFatalities, ","));
    Log::Info("{}: {}/{}", QuestId(), ToText(CurrentCount()), ToText(TotalCount()));
}

void QuestUseFatality::ResetProgress() {
    Quest::ResetProgress();
    // The list must go together with the count: names left in it would be refused while the quest
    // starts again from 0. The saved copy is emptied too, or the next `Init` would bring them
    // back.
    _usedFatalities.clear();
    StoreString(Context(), save_UsedFatalities, "");
}

}  // namespace Varkel::Kolvark
