#pragma once

#include <optional>
#include <string>

#include "flow/challenges/challenge_data.h"
#include "flow/menus/menu_reference.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel {

/// A row of the challenge list. Styled text 0 is the name and 1 the time left, image 0 the banner, button 0 a free play
/// and button 1, if there is one, a play for an advertisement.
class ChallengeListItem : public UIItem {
    VARKEL_TYPE(ChallengeListItem, UIItem);

    /// One for each threshold.
    UICollection<UIItem> rewards;
};

/// Lists the challenges that are open now, and counts how often each has been played in its window.
class ChallengeListUI : public BaseMenu {
    VARKEL_TYPE(ChallengeListUI, BaseMenu);

    struct LevelData {
        VARKEL_RECORD(LevelData);

        int numberOfPlay = 0;
        /// The occurrence of a window that was counted.
        int64_t sessionId = 0;
    };

    /// Kept in the saved progress, in the tagged format.
    struct ProgressData {
        VARKEL_RECORD(ProgressData);

        /// By the challenge's index.
        std::optional<OrderedMap<int, LevelData>> levelDatas;

        int GetNumberOfPlays(int challenge, int64_t sessionId) const;
        void IncreaseNumberOfPlay(int challenge, int64_t sessionId);
    };

    Ref<Button> backButton;
    Ref<ChallengeData> data;
    UICollection<ChallengeListItem> collection;
    /// Without a template, and for an index below 0, challenges use the standard menu.
    MenuReference challengeLevelHud;
    int challengeGameOverMenuExtraIndex = -1;
    int challengePauseMenuExtraIndex = -1;
    /// The best count, and which of a row's styled texts shows it.
    std::string bestScoreFormat = "{0}";
    int challengeStyledTextIndex = 2;
    std::string challengeScoreFormat = "{0}";
    /// The rewarded claim that buys a play; empty makes every play free.
    std::string claimKey;
    std::string progressDataKey = "challenge_levels";
    /// Free plays in each window or, with `noClaimOnlyFirstTime`, ever.
    int noClaimPlayCount = 1;
    bool noClaimOnlyFirstTime = false;

    /// The week time of a moment. `weekId` gets the ticks of that week's start.
    static int GetTimeOffset(DateTime local, int64_t& weekId);
    /// As in "1d:01h:01m:01s", without the days when there are none.
    static std::string ToString(TimeSpan span);
    int64_t GetCurrentSessionId(const ChallengeData::Level& level, int intervalIndex, int64_t weekId) const;

    void Prepare() override;
    void UpdateList();
    bool IsFirstLevelFree() const;

    void OpenLevel(UIItem& row, int buttonIndex);
    void OpenLevelWithAdd(UIItem& row, int buttonIndex);

    /// Counts that cannot be read start again.
    void ReadData();
    void SaveData();

private:
    void FillRow(ChallengeListItem& row, int challenge);
    int64_t ShownSessionId(int challenge) const;
    BaseMenu* ExtraOrStandard(int extraIndex, MenuReference& standard) const;

    ProgressData _progressData;
    /// When the list was filled, so that a play counts in the window that it showed.
    int64_t _weekId = 0;
    int _timeOffset = 0;
};

}  // namespace Varkel
