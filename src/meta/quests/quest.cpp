/*
 * Keeps one quest's progress in fields and in saved values whose keys start with the quest's id.
 * Init must run first, as it sets the context and loads or rolls the target. The setters write
 * each change to the saved progress, and reaching the target also raises the shared daily count
 * and sends an analytics event. Collecting is a separate step with its own event.
 */
#include "meta/quests/quest.h"

#include "control/context/kolvark_game_context.h"
#include "flow/menus/menu_manager.h"
#include "flow/progress/a_game_progress.h"
#include "meta/quests/quest_progress.h"
#include "meta/store.h"
#include "platform/base/text.h"
#include "platform/math/random_generator.h"
#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {
namespace {

// Each saved key is the quest's id followed by one of these.
constexpr const char* kCount = "_current_count";
constexpr const char* kCollected = "_isCollected";
constexpr const char* kPaidRefreshes = "_refreshCount";
constexpr const char* kAllRefreshes = "_totalRefreshCount";
// Zero or less means that Init has to roll a target.
constexpr const char* kTarget = "_saveTotalCount";

}  // namespace

VARKEL_FIELDS(AbstractQuest);
VARKEL_FIELDS(Quest, difficulty, _id, _description, minRange, maxRange);

KolvarkGameContext& Quest::Context() const {
    return *_context;
}

BaseLevelPlayer* Quest::Player() const {
    const MenuManager* flow = Context().GetMenuManager();
    return flow ? flow->CurrentPlayer() : nullptr;
}

void Quest::Init(AGameContext& context) {
    _context = GameContextOf(context);
    const AGameProgress& saved = context.GameProgressValue();
    _currentCount = saved.GetFloat(_id + kCount);
    _isCollected = saved.GetBool(_id + kCollected);
    _refreshCount = saved.GetInt(_id + kPaidRefreshes);
    // The roll is stored so that the target stays the same on later loads. A minRange of 3 and a
    // maxRange of 5 call Range(3, 6).
    if (SaveTotalCount() <= 0) SetSaveTotalCount(Random().Range(ToInt(minRange), ToInt(maxRange) + 1));
    _totalCount = static_cast<float>(SaveTotalCount());
}

void Quest::SetCurrentCount(float count) {
    // A completed quest ignores further progress, so it is not counted twice; zero still gets
    // through for ResetProgress.
    if (count > 0 && IsCompleted()) return;
    _currentCount = count;
    StoreFloat(Context(), _id + kCount, count);
    // Asks again now that the new count is in place.
    if (!IsCompleted()) return;

    QuestProgress& quests = *Context().questProgress;
    // Raised before the event is sent, so that the number reported includes this quest. Day index
    // 0 is reported as day 1.
    quests.SetNumberOfCompletedTaskDaily(quests.NumberOfCompletedTaskDaily() + 1);
    Context().FireAnalyticsEvent(event_questCompleted,
                                 {{"questId", _id},
                                  {"event_theme", quests.Event().eventName},
                                  {"number_of_completed_tasks", ToText(quests.NumberOfCompletedTaskDaily())},
                                  {"event_day", ToText(quests.DayIndex() + 1)}});
}

void Quest::SetIsCollected(bool collected) {
    if (!collected && !IsCompleted()) return;
    StoreCollected(collected);
    const QuestProgress& quests = *Context().questProgress;
    Context().FireAnalyticsEvent(event_doneButtonClicked,
                                 {{"event_theme", quests.Event().eventName},
                                  {"questId", _id},
                                  {"event_day", ToText(quests.DayIndex() + 1)},
                                  {"number_of_completed_tasks", ToText(quests.NumberOfCompletedTaskDaily())}});
}

void Quest::StoreCollected(bool collected) {
    _isCollected = collected;
    StoreBool(Context(), _id + kCollected, collected);
}

void Quest::HardReset() {
    // Bypasses SetIsCollected, which would send an event and would refuse false for a quest that
    // is not completed.
    StoreCollected(false);
}

void Quest::SetRefreshCountWithMoney(int count) {
    _refreshCount = count;
    StoreInt(Context(), _id + kPaidRefreshes, count);
}

int Quest::TotalRefreshCount() const {
    return Context().GameProgressValue().GetInt(_id + kAllRefreshes);
}

void Quest::SetTotalRefreshCount(int count) {
    StoreInt(Context(), _id + kAllRefreshes, count);
}

int Quest::SaveTotalCount() const {
    return Context().GameProgressValue().GetInt(_id + kTarget);
}

void Quest::SetSaveTotalCount(int count) {
    StoreInt(Context(), _id + kTarget, count);
}

void Quest::ResetProgress() {
    SetCurrentCount(0);
    SetRefreshCountWithMoney(0);
    SetTotalRefreshCount(0);
    // Makes the next Init roll a new target; until then _totalCount keeps the old one.
    SetSaveTotalCount(0);
    HardReset();
}

void Quest::CompleteDirect() {
    // Has to come first, because SetIsCollected(false) does nothing until the quest is completed.
    Advance(_totalCount);
    SetIsCollected(false);
}

}  // namespace Varkel::Kolvark
