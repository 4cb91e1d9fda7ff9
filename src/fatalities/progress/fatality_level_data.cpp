/*
 * Completes the catalogue from the stations' templates and works out the chain of unlocks: from
 * one unlock, a window of later levels is searched for the best new fatality, and that one starts
 * the next window. OnEnable does both, in that order. The lookups then read the finished chain and
 * hand out pointers into it, which hold only until a new `FatalityLevelProgress` is assigned.
 */
#include "fatalities/progress/fatality_level_data.h"

#include "flow/levels/level_set.h"
#include "minigame/mini_game_behaviour.h"
#include "platform/assets/assets.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FatalityLevelData::FatalityReferance, fatalityId, count, isFirstTime);
VARKEL_FIELDS(FatalityLevelData::LevelData, fatalities, levelName, guid, isBonusLevel);
VARKEL_FIELDS(FatalityLevelData::FatalityInfo, fatalityName, guid, icon, roundedIcon, priority);
// `fatalityLevelProgress` is left out, since OnEnable derives it from these.
VARKEL_FIELDS(FatalityLevelData, afterMinProcessLevel, afterMaxProcessLevel, levelSet, data, fatalities);

namespace {

using Progress = FatalityLevelData::FatalityLevelProgress;

template <class Item, class Key, class Field>
int IndexWhere(const std::vector<Item>& items, Field Item::*field, const Key& key) {
    const auto found = std::ranges::find(items, key, field);
    return found != items.end() ? static_cast<int>(found - items.begin()) : -1;
}

}  // namespace

// A value that is already set wins over the template's. A priority of 0 counts as missing; a
// negative one stays, and keeps the fatality out of the chain.
void FatalityLevelData::FatalityInfo::FillFromTemplate() {
    if (guid.empty()) return;
    const auto* station = Assets::Load<SceneObject>(guid).GetComponent<MiniGameBehaviour>();
    if (!station) throw ContentError(guid + " has no station to list in the catalogue");
    if (fatalityName.empty()) fatalityName = station->Name();
    if (!icon) icon = station->Icon();
    if (!roundedIcon) roundedIcon = station->RoundedIcon();
    if (priority == 0) priority = station->Priority();
}

void FatalityLevelData::OnEnable() {
    // The chain weighs icons and priorities, so the entries must be complete before it is built.
    for (FatalityInfo& info : fatalities) info.FillFromTemplate();
    fatalityLevelProgress = FatalityLevelProgress(*this);
}

int FatalityLevelData::LevelData::IndexOf(int fatalityId) const {
    return IndexWhere(fatalities, &FatalityReferance::fatalityId, fatalityId);
}

int FatalityLevelData::IndexOfFatalityByName(std::string_view fatalityName) const {
    return IndexWhere(fatalities, &FatalityInfo::fatalityName, fatalityName);
}

bool FatalityLevelData::IsBonus(LevelId level) const {
    // The level's key in the set must be the same text as its guid in the table.
    return fatalityLevelProgress.bonusLevels.contains((*levelSet)[level].Key());
}

Progress::FatalityLevelProgress(const FatalityLevelData& data) : data(data) {
    for (const LevelData& level : data.data) {
        if (level.isBonusLevel) bonusLevels.insert(level.guid);
    }
    LoadData();
}

void Progress::LoadData() {
    // With the default window of 2 and 15, the search from 0 covers levels 1 to 14. An unlock at 4
    // moves it to levels 5 to 18, and so on until a window holds none.
    for (auto next = LoadNextProgressLevel(0); next.levelIndex >= 0; next = LoadNextProgressLevel(next.levelIndex)) {
        // A window that begins at the last unlock would find that one for ever.
        if (!progressLevels.empty() && next.levelIndex <= progressLevels.back().levelIndex) break;
        progressLevels.push_back(next);
    }
}

Progress::ProgressLevels Progress::LoadNextProgressLevel(int currentLevel) const {
    // A window that lies past the end of the table is empty, which ends the chain.
    const int end = std::min(currentLevel + data->afterMaxProcessLevel, static_cast<int>(data->data.size()));
    ProgressLevels best;
    int bestPriority = 0;
    for (int level = currentLevel + data->afterMinProcessLevel - 1; level < end; ++level) {
        for (const FatalityReferance& reference : data->data.at(level).fatalities) {
            const FatalityInfo& info = data->fatalities.at(reference.fatalityId);
            // Of two equal priorities the one at the earlier level stays.
            if (!reference.isFirstTime || info.priority <= bestPriority || !info.icon) continue;
            best = {reference, level};
            bestPriority = info.priority;
        }
    }
    return best;
}

const Progress::ProgressLevels* Progress::GetNextProgressLevel(int levelIndex) const {
    // The binary search relies on LoadData adding only higher and higher levels. With unlocks at 4
    // and 9, level 4 gives the one at 9.
    const auto next = std::ranges::upper_bound(progressLevels, levelIndex, {}, &ProgressLevels::levelIndex);
    return next != progressLevels.end() ? &*next : nullptr;
}

const Progress::ProgressLevels* Progress::GetLastProgressLevel(int levelIndex) const {
    // With unlocks at 4, 9 and 15, level 2 gives the one at 4, level 9 the one at 9, and level 15
    // null. A chain of one gives null for every level.
    for (size_t i = 1; i < progressLevels.size(); ++i) {
        if (levelIndex < progressLevels[i].levelIndex) return &progressLevels[i - 1];
    }
    return nullptr;
}

const Progress::ProgressLevels* Progress::GetCurrentLevelInfo(int levelIndex) const {
    const int index = IndexWhere(progressLevels, &ProgressLevels::levelIndex, levelIndex);
    return index >= 0 ? &progressLevels[index] : nullptr;
}

FatalityLevelData::GuidSearch::GuidSearch(const FatalityLevelData& data) : _data(data) {
    // Positions are taken once, so a changed table needs a new search. Of two levels with the same
    // guid the later one wins.
    for (int index = 0; const LevelData& level : data.data) guidData[level.guid] = index++;
}

int FatalityLevelData::GuidSearch::GetIndex(const std::string& guid) const {
    const auto found = guidData.find(guid);
    if (found == guidData.end()) throw KeyNotFoundError("The fatality table has no level " + guid);
    return found->second;
}

}  // namespace Varkel::Kolvark
