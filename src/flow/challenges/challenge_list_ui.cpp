/*
 * Fills a row for each open challenge and starts the chosen one. A refresh fixes the week time
 * first, then loads the play counts, and only then builds the rows, since both decide what a row
 * offers. A click finds its challenge through the row's tag, opens the level and, if that
 * succeeds, counts the play under the same session id that the row was judged by. The counts live
 * in the game progress as one serialized value.
 */
#include "flow/challenges/challenge_list_ui.h"

#include "flow/challenges/claim_gate.h"
#include "flow/context/a_game_context.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/menu_manager.h"
#include "flow/menus/pause_menu.h"
#include "flow/progress/a_game_progress.h"
#include "level/serialization/binary_object_data.h"
#include "platform/base/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel {
namespace {

enum RowText { kName, kTimeLeft };
enum RowButton { kFreePlay, kPaidPlay };

SceneObject& ObjectOf(const UIItem& row, RowButton button) {
    return row.buttons.at(button).button->GetSceneObject();
}

}  // namespace

VARKEL_FIELDS(ChallengeListItem, rewards);
VARKEL_FIELDS(ChallengeListUI, backButton, data, collection, challengeLevelHud, bestScoreFormat,
              challengeStyledTextIndex, challengeGameOverMenuExtraIndex, challengePauseMenuExtraIndex, claimKey,
              challengeScoreFormat, progressDataKey, noClaimOnlyFirstTime, noClaimPlayCount);
VARKEL_FIELDS(ChallengeListUI::LevelData, numberOfPlay, sessionId);
VARKEL_FIELDS(ChallengeListUI::ProgressData, levelDatas);

int ChallengeListUI::ProgressData::GetNumberOfPlays(int challenge, int64_t sessionId) const {
    // Each challenge has one entry. If it was counted in another session it reads as 0, so 3 plays
    // from last week's window neither block this week's free play nor need clearing.
    const LevelData* entry = levelDatas ? levelDatas->Find(challenge) : nullptr;
    return entry && entry->sessionId == sessionId ? entry->numberOfPlay : 0;
}

void ChallengeListUI::ProgressData::IncreaseNumberOfPlay(int challenge, int64_t sessionId) {
    // Capping at one below the maximum keeps the addition from overflowing; a full counter stays
    // full. The assignment below replaces an entry of an older session, so its count restarts at
    // 1.
    const int plays = std::min(GetNumberOfPlays(challenge, sessionId), std::numeric_limits<int>::max() - 1);
    if (!levelDatas) levelDatas.emplace();
    (*levelDatas)[challenge] = {plays + 1, sessionId};
}

int ChallengeListUI::GetTimeOffset(DateTime local, int64_t& weekId) {
    // Steps back from today's midnight by the day number. For day 3 at 01:00:00 the week starts
    // three midnights earlier, and the offset is 3 * 86400 + 3600 = 262800 seconds.
    weekId = local.Date().ticks - local.DayOfWeek() * kTicksPerDay;
    return static_cast<int>((local.ticks - weekId) / kTicksPerSecond);
}

std::string ChallengeListUI::ToString(TimeSpan span) {
    const std::string clock = Format("{0:D2}h:{1:D2}m:{2:D2}s", span.Hours(), span.Minutes(), span.Seconds());
    return span.Days() > 0 ? Format("{0}d:{1}", span.Days(), clock) : clock;
}

int64_t ChallengeListUI::GetCurrentSessionId(const ChallengeData::Level& level, int intervalIndex,
                                             int64_t weekId) const {
    // The week start plus the window's start differs for each weekly occurrence, which is what
    // resets the counts. The constant 0 puts all plays of a challenge into one session that does
    // not end.
    return noClaimOnlyFirstTime ? 0 : weekId + level.intervals.at(intervalIndex).start * kTicksPerSecond;
}

int64_t ChallengeListUI::ShownSessionId(int challenge) const {
    int interval;
    // Called for the interval index it hands out; the time left itself is not needed here.
    data->levels.at(challenge).GetLeftTime(_timeOffset, interval);
    return GetCurrentSessionId(data->levels[challenge], interval, _weekId);
}

void ChallengeListUI::Prepare() {
    BaseMenu::Prepare();
    UpdateList();
}

void ChallengeListUI::UpdateList() {
    // Must come first: the open levels, the time left and the session ids all depend on these two
    // values.
    _timeOffset = GetTimeOffset(Calendar::Now(), _weekId);
    ReadData();
    const std::span<const int> open = data->GetActiveLevels(_timeOffset);
    collection.SetCount(static_cast<int>(open.size()));
    for (int row = 0; row < collection.Count(); ++row) FillRow(collection[row], open[row]);
}

void ChallengeListUI::FillRow(ChallengeListItem& row, int challenge) {
    const ChallengeData::Level& level = data->levels[challenge];
    const int best = Flow().Context().GameProgressValue().BestChallenge(level.level);
    int interval;
    // Row numbers and challenge indexes differ as soon as a challenge is closed. With 2 and 5
    // open, row 1 carries tag 5, and OpenLevel reads it back.
    row.tag = challenge;
    row.styledTexts.at(kName)->SetText(level.name);
    row.styledTexts.at(kTimeLeft)->SetText(ToString(TimeSpan::FromSeconds(level.GetLeftTime(_timeOffset, interval))));
    row.styledTexts.at(challengeStyledTextIndex)->SetText(Format(bestScoreFormat, best));
    row.images.at(0)->sprite = level.banner;

    row.rewards.SetCount(static_cast<int>(level.scores.size()));
    for (int i = 0; const ChallengeData::Score& score : level.scores) {
        UIItem& reward = row.rewards[i++];
        reward.styledTexts.at(0)->SetText(Format(challengeScoreFormat, score.value));
        reward.images.at(0)->sprite = score.icon;
        reward.SetState(score.StateAt(best));
    }

    row.buttons.at(kFreePlay).OnClick.Renew(this, &ChallengeListUI::OpenLevel);
    // A row with a single button has no paid play to switch to, so its free button is left as it
    // is.
    if (row.buttons.size() <= kPaidPlay) return;
    row.buttons[kPaidPlay].OnClick.Renew(this, &ChallengeListUI::OpenLevelWithAdd);
    // With one free play allowed, a count of 0 keeps the free button and a count of 1 swaps it for
    // the paid one. Just one of the two is active at a time.
    const bool needsAd =
        !claimKey.empty() && _progressData.GetNumberOfPlays(challenge, ShownSessionId(challenge)) >= noClaimPlayCount;
    ObjectOf(row, kFreePlay).SetActive(!needsAd);
    ObjectOf(row, kPaidPlay).SetActive(needsAd);
}

bool ChallengeListUI::IsFirstLevelFree() const {
    // Reads the button state that FillRow left behind, so the answer is as old as the last
    // refresh. An empty list gives false.
    return collection.Count() > 0 && ObjectOf(collection[0], kFreePlay).ActiveSelf();
}

BaseMenu* ChallengeListUI::ExtraOrStandard(int extraIndex, MenuReference& standard) const {
    return (extraIndex < 0 ? standard : Flow().extraMenus.at(extraIndex)).InstanceSafe();
}

void ChallengeListUI::OpenLevel(UIItem& row, int) {
    MenuManager& flow = Flow();
    const int challenge = row.tag;
    BaseMenu* hud = (challengeLevelHud.menuRes ? challengeLevelHud : flow.gameHud).InstanceSafe();
    auto* gameOver =
        MenuReference::Cast<GameOverMenu>(ExtraOrStandard(challengeGameOverMenuExtraIndex, flow.gameOverMenu));
    auto* pause = MenuReference::Cast<PauseMenu>(ExtraOrStandard(challengePauseMenuExtraIndex, flow.pauseMenu));
    // A level that does not open returns before the count, so it uses up no free play.
    if (!flow.TryOpenLevel(data->levels.at(challenge).level, hud, gameOver, pause)) return;
    _progressData.IncreaseNumberOfPlay(challenge, ShownSessionId(challenge));
    SaveData();
}

void ChallengeListUI::OpenLevelWithAdd(UIItem& row, int buttonIndex) {
    // An earned claim takes the same path as a free play, so paid plays are counted too.
    ClaimFromMenu(*this, claimKey, [this, &row, buttonIndex] { OpenLevel(row, buttonIndex); });
}

void ChallengeListUI::ReadData() {
    // Cleared before reading, so that both absent bytes and a failed decode leave empty counts
    // rather than those of the previous refresh.
    _progressData = {};
    const AGameProgress::Bytes* bytes = Flow().Context().GameProgressValue().GetBytes(progressDataKey);
    try {
        if (bytes) _progressData = BinaryObjectData{.data = *bytes}.GetObject<ProgressData>();
    } catch (const Error&) {
        // The worst that can come of it is a free play.
    }
}

void ChallengeListUI::SaveData() {
    // This only places the counts in the progress object; SaveProgress stores it, or leaves that
    // to an open save batch.
    Flow().Context().GameProgressValue().SetBytes(progressDataKey, BinaryObjectData::Of(_progressData).data);
    Flow().Context().SaveProgress();
}

}  // namespace Varkel
