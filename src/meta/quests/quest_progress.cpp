/*
 * Builds the day's quest list from the catalogue, the saved values and the calendar, moves it
 * forward with reports from play, and gives the day's reward. Init does the building and runs
 * again after an unlock or a skipped day; it also sets the context and event checker that most
 * other methods rely on. Queued reports wait for the level to be won, while immediate ones reach
 * the quests at once. Refreshes are saved as slot and id pairs, from which the next Init restores
 * the swapped list.
 */
#include "meta/quests/quest_progress.h"

#include <algorithm>

#include "control/context/kolvark_game_context.h"
#include "flow/items/item_group_data.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/items/item_lists.h"
#include "meta/quests/quest.h"
#include "meta/store.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/scene/time.h"

namespace Varkel::Kolvark {
namespace {

using ItemPath = ItemSet::ItemPath;
using Quests = QuestProgress::Quests;

// Holds the position from which DrawSubstitute starts its next search, so it can fall back to 1
// and is no tally of refreshes.
constexpr const char* kReplaceCountKey = "dq_replace_count";
constexpr const char* kRefreshesDoneKey = "dq_replace_count_without_reset";
constexpr const char* kLastCheckKey = "dq_last_quest_day";
constexpr const char* kRewardTakenKey = "quests_reward_taken";
constexpr const char* kCompletedCountKey = "number_of_completed_quests";
constexpr const char* kRefreshedSlotsKey = "daily_refreshed_quests";

// Indices into the rules of the selector's first group, so the order here must match the order
// there.
enum RewardRule { kSkinRule, kWeaponRule };

Quest* FindQuest(const Quests& quests, std::string_view id) {
    const auto found = std::ranges::find_if(quests, [id](const Ref<Quest>& quest) { return quest->QuestId() == id; });
    return found == quests.end() ? nullptr : found->Get();
}

/// The first quest of that difficulty, at or after position `variation` among the kinds that are not in use; else the
/// very first. Each draw moves `variation` on by one.
Quest* DrawSubstitute(const Quests& catalogue, const Quests& inUse, Quest::Difficulty difficulty, int& variation) {
    Quest* first = nullptr;
    // Counts the quests of free kinds whatever their difficulty, so positions shift when the list
    // in use changes.
    int position = -1;
    for (const Ref<Quest>& quest : catalogue) {
        const auto sameKind = [&](const Ref<Quest>& used) { return &used->GetType() == &quest->GetType(); };
        // The quest to be replaced is itself in use, so its own kind is ruled out too.
        if (std::ranges::any_of(inUse, sameKind)) continue;
        ++position;
        if (quest->difficulty != difficulty) continue;
        // With free quests easy, hard, easy and an easy one wanted, starting positions 0, 1 and 2
        // give the first, the third and the third again; 3 finds none and wraps to the first.
        if (position >= variation) {
            ++variation;
            return quest.Get();
        }
        if (!first) first = quest.Get();
    }
    // Wrapping hands out the first match as if the search had begun at 0, so the next one begins
    // at 1. Without a match the position stays as it was.
    if (first) variation = 1;
    return first;
}

}  // namespace

VARKEL_FIELDS(QuestProgress, allQuests, remoteConfig, eventCollection, questRanges, itemSelector);

// A null context fails the cast and ends in the null of the second return. Init sets the field
// read here; contexts of other types are searched for the component.
QuestProgress* QuestProgress::Get(const BaseLevelPlayer& player) {
    if (const auto* game = dynamic_cast<KolvarkGameContext*>(player.Context())) return game->questProgress.Get();
    return player.Context() ? player.Context()->GetComponent<QuestProgress>() : nullptr;
}

void QuestProgress::Report(BaseLevelPlayer& player, QuestInfo info) {
    if (QuestProgress* quests = Get(player)) quests->Queue(player, std::move(info));
}

void QuestProgress::ReportImmediately(const BaseLevelPlayer& player, const QuestInfo& info) {
    if (QuestProgress* quests = Get(player)) quests->UpdateQuestsImmediately(info);
}

// The order matters: remote settings come before the checker and the ranges that use them, and the
// daily reset comes before the list is built, so that old swaps are not brought back. The date is
// checked even while the event is still locked, but the list is built only after the unlock.
void QuestProgress::Init(AGameContext& context) {
    const AGameContext::SaveBatch batch(context);
    _context = context;
    GameContextOf(context).questProgress = this;
    remoteConfig.ReadRemote();
    ApplyRemoteVariables();
    _eventChecker.emplace(context, eventCollection);
    ApplyRanges();
    if (!IsDailyQuestReady()) return;

    ResetQuestsIfNecessary();
    if (HasUnlockTime()) InitializeQuests();
}

void QuestProgress::ApplyRemoteVariables() {
    if (remoteConfig.Collection()) eventCollection = *remoteConfig.Collection();
    if (remoteConfig.GetQuestRanges()) questRanges = *remoteConfig.GetQuestRanges();
}

// The order of the ranges becomes the order of the catalogue, and with it the order in which
// DrawSubstitute counts.
void QuestProgress::ApplyRanges() {
    const Quests known = std::exchange(allQuests, {});
    for (const QuestRanges::QuestInfo& entry : questRanges.quests) {
        Quest* quest = FindQuest(known, entry.questID);
        if (!quest) return;
        quest->minRange = static_cast<float>(entry.minRange);
        quest->maxRange = static_cast<float>(entry.maxRange);
        quest->SetQuestDescription(entry.description);
        allQuests.push_back(quest);
    }
}

void QuestProgress::ResetQuestsIfNecessary() {
    const std::string lastCheck = Saved().GetString(kLastCheckKey);
    const std::string today = Calendar::Now().ToShortDateString();
    // Any other date counts as a new day, even an earlier one after the clock was set back. Later
    // calls on the same date do nothing.
    if (lastCheck == today) return;
    // On the very first run there is nothing to reset, so only the date is stored.
    if (!lastCheck.empty()) {
        ResetAllQuests();
        SetReplaceCount(0);
        SetReplaceCountWithoutReset(0);
        SetNumberOfCompletedTaskDaily(0);
    }
    StoreString(*_context, kLastCheckKey, today);
}

// Covers the whole catalogue and not just today's list, since a quest may have been swapped out or
// may come up on a later day. The pairs are cleared because their slots refer to the list of the
// day that ended.
void QuestProgress::ResetAllQuests() {
    for (const Ref<Quest>& quest : allQuests) {
        quest->Init(*_context);
        quest->ResetProgress();
    }
    SetDailyRefreshedQuests("");
}

// Needs a day with quests, which Init checks first, as at() throws on a bad index. Saved swaps go
// in before the test, so they are tested as well.
void QuestProgress::InitializeQuests() {
    _currentQuests = Event().days.at(DayIndex()).GetQuests(allQuests);
    BringBackRefreshedQuests();
    for (Ref<Quest>& slot : _currentQuests) {
        slot->Init(*_context);
        if (slot->CanQuestBeCompleted()) continue;
        // Written straight into the list, so the search for the next slot sees this kind as in
        // use. The choice is not saved and is made again by each Init. If nothing fits, the slot
        // keeps its quest.
        if (Quest* substitute = FindCompletableSubstitute(*slot)) slot = substitute;
    }
}

// Later pairs win: "0:a,2:b,0:c" leaves c in slot 0 and b in slot 2. Pairs without an id, with an
// unknown id or with a slot outside the list are skipped.
void QuestProgress::BringBackRefreshedQuests() {
    for (const std::string& pair : Split(DailyRefreshedQuests(), ',')) {
        const std::vector<std::string> parts = Split(pair, ':');
        if (parts.size() < 2) continue;
        const int slot = TryParseInt(parts[0]).value_or(-1);
        Quest* quest = FindQuest(allQuests, parts[1]);
        if (quest && slot >= 0 && slot < GetQuestCount()) _currentQuests[slot] = quest;
    }
}

// Searches from 0 with a position of its own, so the saved one for refreshes does not move. The
// candidate returned has already been through Init.
Quest* QuestProgress::FindCompletableSubstitute(const Quest& quest) {
    int variation = 0;
    for (size_t draws = 0; draws < allQuests.size(); ++draws) {  // Enough to meet every candidate.
        Quest* candidate = DrawSubstitute(allQuests, _currentQuests, quest.difficulty, variation);
        if (!candidate) break;
        candidate->Init(*_context);
        if (candidate->CanQuestBeCompleted()) return candidate;
    }
    return nullptr;
}

// Makes the same draw as ReplaceQuest but drops the moved position, so asking changes nothing.
bool QuestProgress::CanReplaceQuest(const Quest& quest) const {
    int variation = ReplaceCount();
    return DrawSubstitute(allQuests, _currentQuests, quest.difficulty, variation);
}

Quest& QuestProgress::ReplaceQuest(Quest& quest) {
    const auto slot = std::ranges::find(_currentQuests, Ref(quest));
    int variation = ReplaceCount();
    Quest* substitute = DrawSubstitute(allQuests, _currentQuests, quest.difficulty, variation);
    // Leaves before anything is saved, so a failed swap costs neither a position nor a count.
    if (!substitute || slot == _currentQuests.end()) return quest;

    const AGameContext::SaveBatch batch(*_context);
    const std::string earlier = DailyRefreshedQuests();
    // BringBackRefreshedQuests reads this form. Refreshing slot 1 to quest x after "0:a" saves
    // "0:a,1:x".
    const std::string pair = std::to_string(slot - _currentQuests.begin()) + ":" + substitute->QuestId();
    SetDailyRefreshedQuests(earlier.empty() ? pair : earlier + "," + pair);
    *slot = substitute;
    SetReplaceCount(variation);
    IncreaseStored(*_context, kRefreshesDoneKey);
    substitute->Init(*_context);
    substitute->ResetProgress();
    substitute->Init(*_context);  // Draws and saves the target that the reset forgot.
    return *substitute;
}

void QuestProgress::CompleteAllQuests() {
    for (const Ref<Quest>& quest : _currentQuests) quest->CompleteDirect();
}

int QuestProgress::GetNumberOfQuestsDone() const {
    return static_cast<int>(
        std::ranges::count_if(_currentQuests, [](const Ref<Quest>& quest) { return quest->IsCollected(); }));
}

bool QuestProgress::IsThereAnyCompletedTask() const {
    return std::ranges::any_of(_currentQuests,
                               [](const Ref<Quest>& quest) { return quest->IsCompleted() && !quest->IsCollected(); });
}

// Null before Init, without a menu manager or without a player; callers then ignore the report.
BaseLevelPlayer* QuestProgress::CurrentPlayer() const {
    const MenuManager* flow = _context ? _context->GetMenuManager() : nullptr;
    return flow ? flow->CurrentPlayer() : nullptr;
}

void QuestProgress::UpdateQuests(QuestInfo info) {
    if (BaseLevelPlayer* player = CurrentPlayer()) Queue(*player, std::move(info));
}

// Old infos are dropped before the new one is added, or it would be thrown away with them.
void QuestProgress::Queue(BaseLevelPlayer& player, QuestInfo info) {
    player.OnLevelFinish.Renew(this, &QuestProgress::OnLevelFinished);
    DropInfosOfOtherSessions(player);
    _pendingQuestInfos.push_back(std::move(info));
}

void QuestProgress::UpdateQuestsImmediately(const QuestInfo& info) {
    // A current player also implies a context, which the batch below dereferences.
    if (!CurrentPlayer() || !HasUnlockTime() || !IsDailyQuestReady()) return;
    const AGameContext::SaveBatch batch(*_context);
    for (const Ref<Quest>& quest : _currentQuests) quest->UpdateQuestProgress(info);
}

void QuestProgress::OnLevelFinished(BaseLevelPlayer& player, const BaseLevelPlayer::LevelFinishParams& params) {
    DropInfosOfOtherSessions(player);
    // The queue is emptied whatever the result, so what was done in a lost level does not count
    // towards a later win.
    const std::vector<QuestInfo> infos = std::exchange(_pendingQuestInfos, {});
    if (!params.success || !HasUnlockTime()) return;
    const AGameContext::SaveBatch batch(*_context);
    for (const QuestInfo& info : infos) UpdateQuestsImmediately(info);
}

/// A level that is restarted or left never finishes.
void QuestProgress::DropInfosOfOtherSessions(const BaseLevelPlayer& player) {
    // Stores the new session and compares the old one in a single step: with 4 stored, a player in
    // session 5 clears the queue, and further calls in session 5 keep it.
    if (std::exchange(_pendingSession, player.Session()) != player.Session()) _pendingQuestInfos.clear();
}

const QuestEvent& QuestProgress::Event() const {
    // Static, so the reference returned stays valid after the call.
    static const QuestEvent kNoEvent;
    return HasEvent() ? *_eventChecker->Event() : kNoEvent;
}

int QuestProgress::WatchedRewardedCount() const {
    return Saved().GetInt(kRewardedCountKey);
}

// At 22:30 this is an hour and a half; at midnight exactly it is a full day.
TimeSpan QuestProgress::RemainingTime() {
    return TimeSpan::FromDays(1) - Calendar::Now().TimeOfDay();
}

// The unlock has to come before Init, which builds the list only for an unlocked event. Listeners
// are told last, when the list is ready.
void QuestProgress::PurchaseQuestEvent() {
    _eventChecker->Purchase();
    Init(*_context);
    OnQuestSystemActivated();
}

void QuestProgress::GoToNextDay() {
    const AGameContext::SaveBatch batch(*_context);
    // Done by hand because the date has not changed, so the check inside Init would reset nothing.
    ResetAllQuests();
    _eventChecker->SkipDay();
    Init(*_context);
}

ItemPath QuestProgress::GetReward(const DailyQuest& dailyQuest) const {
    return FindItem(AllItemsOf(*itemSelector, 0), dailyQuest.reward);
}

ItemPath QuestProgress::GetDailyReward() const {
    return Event().days.empty() ? ItemPath() : GetReward(Event().days[DayIndex()]);
}

// Holds one entry per day in the order of the days, so a day whose item is not found keeps its
// place with an empty path.
std::vector<ItemPath> QuestProgress::GetAllRewards() const {
    std::vector<ItemPath> rewards;
    for (const DailyQuest& day : Event().days) rewards.push_back(GetReward(day));
    return rewards;
}

// True implies that the path has a set, which lets callers dereference it. A rule that the group
// lacks gives false.
bool QuestProgress::IsOfRule(const ItemPath& reward, size_t rule) const {
    const std::vector<ItemGroupData::Rule>& rules = itemSelector->Groups().at(0).rules;
    return reward.set && rule < rules.size() && rules[rule].set == reward.set;
}

bool QuestProgress::HasReward() const {
    const ItemPath reward = GetDailyReward();
    if (IsOfRule(reward, kSkinRule)) return Saved().GetItemSet(*reward.set).HasItem(reward.id);
    return IsOfRule(reward, kWeaponRule) && Saved().GetQuantityItemSet(*reward.set).HasOrHad(reward.id);
}

// Callers should ask IsDailyRewardClaimed first, as nothing here does. Only a skin sets the
// lasting flag; a weapon does not.
void QuestProgress::ClaimDailyReward() {
    const AGameContext::SaveBatch batch(*_context);
    const ItemPath reward = GetDailyReward();
    const bool isSkin = IsOfRule(reward, kSkinRule);
    if (isSkin || IsOfRule(reward, kWeaponRule)) GiveItem(Saved(), reward, Event().weaponCount);
    if (isSkin) SetIsAnyItemUnlocked(true);
    _eventChecker->ClaimDay(DayIndex());
}

int QuestProgress::ReplaceCount() const {
    return Saved().GetInt(kReplaceCountKey);
}

void QuestProgress::SetReplaceCount(int count) {
    StoreInt(*_context, kReplaceCountKey, count);
}

// Goes up by one with each successful swap and does not wrap, unlike ReplaceCount.
int QuestProgress::ReplaceCountWithoutReset() const {
    return Saved().GetInt(kRefreshesDoneKey);
}

void QuestProgress::SetReplaceCountWithoutReset(int count) {
    StoreInt(*_context, kRefreshesDoneKey, count);
}

int QuestProgress::NumberOfCompletedTaskDaily() const {
    return Saved().GetInt(kCompletedCountKey);
}

void QuestProgress::SetNumberOfCompletedTaskDaily(int count) {
    StoreInt(*_context, kCompletedCountKey, count);
}

bool QuestProgress::IsAnyItemUnlocked() const {
    return Saved().GetBool(kRewardTakenKey);
}

void QuestProgress::SetIsAnyItemUnlocked(bool unlocked) {
    StoreBool(*_context, kRewardTakenKey, unlocked);
}

std::string QuestProgress::DailyRefreshedQuests() const {
    return Saved().GetString(kRefreshedSlotsKey);
}

// Replaces the whole text, so a caller that adds a pair must put the earlier ones in front itself.
void QuestProgress::SetDailyRefreshedQuests(const std::string& pairs) {
    StoreString(*_context, kRefreshedSlotsKey, pairs);
}

}  // namespace Varkel::Kolvark
