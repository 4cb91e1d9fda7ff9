#pragma once

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "flow/levels/level_id.h"
#include "platform/assets/asset.h"

namespace Varkel {
class LevelSet;
class Sprite;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Which fatalities each level has, and from that, at which levels the player unlocks a new one.
/// Level indexes are positions in the order of play, from 0.
class FatalityLevelData : public Asset {
    VARKEL_TYPE(FatalityLevelData, Asset);

    struct FatalityReferance {
        VARKEL_RECORD(FatalityReferance);

        /// Index into the catalogue.
        int fatalityId = 0;
        int count = 0;
        /// The player meets it here for the first time.
        bool isFirstTime = false;
    };

    struct LevelData {
        VARKEL_RECORD(LevelData);

        std::vector<FatalityReferance> fatalities;
        std::string levelName;
        /// The path of the level's file.
        std::string guid;
        bool isBonusLevel = false;

        /// Into `fatalities`, or -1.
        int IndexOf(int fatalityId) const;
    };

    /// The catalogue needs only `guid`: what it leaves out is the station's own, as its template has it.
    struct FatalityInfo {
        VARKEL_RECORD(FatalityInfo);

        std::string fatalityName;
        /// The path of the station's template.
        std::string guid;
        /// Without an icon or a positive priority it is never announced.
        Ref<Sprite> icon;
        Ref<Sprite> roundedIcon;
        int priority = 0;

        /// Takes what is missing from the template. Throws when that has no station.
        void FillFromTemplate();
    };

    /// The chain of unlocks.
    class FatalityLevelProgress {
    public:
        struct ProgressLevels {
            FatalityReferance data;
            int levelIndex = -1;
        };

        Ref<const FatalityLevelData> data;
        /// In the order of play.
        std::vector<ProgressLevels> progressLevels;
        std::set<std::string> bonusLevels;

        FatalityLevelProgress() = default;
        /// Throws for a reference that lies outside the catalogue.
        explicit FatalityLevelProgress(const FatalityLevelData& data);

        /// The best new fatality in the window after `currentLevel`; its `levelIndex` is -1 when there is none.
        ProgressLevels LoadNextProgressLevel(int currentLevel) const;

        /// The first unlock after that level, or null.
        const ProgressLevels* GetNextProgressLevel(int levelIndex) const;
        /// The unlock before the next one. Ahead of the first unlock it is the first, and past the last it is null.
        const ProgressLevels* GetLastProgressLevel(int levelIndex) const;
        /// The unlock at that very level, or null.
        const ProgressLevels* GetCurrentLevelInfo(int levelIndex) const;
        const std::vector<FatalityInfo>& GetAllFatalities() const { return data->fatalities; }

    private:
        void LoadData();
    };

    /// Finds level records by their guid. An unknown one throws `KeyNotFoundError`.
    class GuidSearch {
    public:
        explicit GuidSearch(const FatalityLevelData& data);

        int GetIndex(const std::string& guid) const;
        const LevelData& Find(const std::string& guid) const { return _data->data.at(GetIndex(guid)); }

    private:
        Ref<const FatalityLevelData> _data;
        std::unordered_map<std::string, int> guidData;
    };

    /// After an unlock at level L, the next is sought from level L + min - 1 up to, but not at, level L + max.
    int afterMinProcessLevel = 2;
    int afterMaxProcessLevel = 15;
    Ref<LevelSet> levelSet;
    /// One for each level, in the order of play.
    std::vector<LevelData> data;
    /// The catalogue.
    std::vector<FatalityInfo> fatalities;
    /// Derived on loading. Whoever changes `data` assigns a new one.
    FatalityLevelProgress fatalityLevelProgress;

    bool IsBonus(LevelId level) const;
    /// Into the catalogue, or -1.
    int IndexOfFatalityByName(std::string_view fatalityName) const;

protected:
    void OnEnable() override;
};

}  // namespace Varkel::Kolvark
