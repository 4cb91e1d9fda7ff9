/*
 * Fills a fixed number of slots with one page of consecutive levels and marks the current one.
 * Prepare finds the context and the unlock table, decides from the last opened level whether the
 * strip shows at all, and only then runs FillSlots. FillSlots moves a level id and a level index
 * along together, since the bonus test needs the id while the unlock, gift and market lookups go
 * by index.
 */
#include "control/menus/hud/progression_bar.h"

#include "control/context/kolvark_game_context.h"
#include "control/context/kolvark_level_set.h"
#include "control/level_period.h"
#include "fatalities/progress/fatality_level_data.h"
#include "flow/menus/menu_manager.h"
#include "meta/gifts/gift_progress.h"
#include "meta/markets/mini_market.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {
namespace {

void Show(const UIItem& slot, ProgressionBar::SlotImage image, bool shown) {
    slot.images.at(image)->GetSceneObject().SetActive(shown);
}

/// The station that the level at that index unlocks, or null.
const FatalityLevelData::FatalityInfo* UnlockAt(const FatalityLevelData& table, int levelIndex) {
    // A negative fatality id counts as no unlock and is kept from indexing the list.
    const auto* unlock = table.fatalityLevelProgress.GetCurrentLevelInfo(levelIndex);
    return unlock && unlock->data.fatalityId >= 0 ? &table.fatalities.at(unlock->data.fatalityId) : nullptr;
}

}  // namespace

VARKEL_FIELDS(ProgressionBar, miniMarketRes, slots, slotCount, showAfterLevel, remote_showAfterLevel);

void ProgressionBar::Prepare(BaseMenu& menu) {
    // The context is unset only on the first call, so later ones keep the start level already
    // fetched.
    if (!_context) FetchValuesFromRemote();
    _context = KolvarkGameContext::Of(menu.Flow());
    const auto* levels = dynamic_cast<const KolvarkLevelSet*>(&_context->GetLevelData());
    _data = levels ? levels->fatalityLevelData : nullptr;

    const std::optional<int> index = _context->LastOpenedLevelIndex();
    // An empty optional compares less than any number, so the strip stays hidden when no level has
    // been opened, and the index is read only when there is one.
    const bool shown = index >= showAfterLevel;
    if (shown) {
        _currentLevel = *index;
        FillSlots();
    }
    GetSceneObject().SetActive(shown);
}

void ProgressionBar::FetchValuesFromRemote() {
    showAfterLevel = GetRemoteLevelIndex(remote_showAfterLevel, showAfterLevel);
}

void ProgressionBar::FillSlots() {
    slots.SetCount(slotCount);
    // The page does not slide with the player: with 6 slots and level index 8, slot 2 is current
    // and the page runs from index 6 to 11.
    const int current = _currentLevel % slotCount;
    PutIndicator(current);

    const ALevelSet& levels = _data && _data->levelSet ? *_data->levelSet : _context->GetLevelData();
    LevelId id = _context->GetMenuManager()->LastOpenedId();
    // Steps the id back to the page's first level, twice in that example, so that it matches slot
    // 0 before the next loop moves both on.
    for (int i = 0; i < current; ++i) levels.TryDecreaseLevel(id);
    for (int i = 0; i < slotCount; ++i) {
        FillSlot(slots[i], _currentLevel - current + i, id);
        levels.TryIncreaseLevel(id);
    }
}

void ProgressionBar::PutIndicator(int slotIndex) {
    for (int i = 0; i < slots.Count(); ++i) Show(slots[i], kCurrent, i == slotIndex);
}

void ProgressionBar::FillSlot(UIItem& slot, int levelIndex, LevelId id) const {
    if (Label* number = slot.TryGetText(0)) number->text = ToText(levelIndex + 1);
    Show(slot, kUnused, false);
    Show(slot, kPassed, levelIndex < _currentLevel);
    // No slot carries this mark when the current level opens a page, as the level before it lies
    // on the previous page.
    slot.images[kPassed]->GetTransform().GetChild(0).GetSceneObject().SetActive(levelIndex == _currentLevel - 1);

    const bool isBonus = _data && _data->IsBonus(id);
    const FatalityLevelData::FatalityInfo* unlock = _data && !isBonus ? UnlockAt(*_data, levelIndex) : nullptr;
    Show(slot, kBonus, isBonus);
    Show(slot, kFatality, unlock != nullptr);
    if (unlock) slot.images[kFatality]->sprite = unlock->roundedIcon;

    const bool hasMarket = DoesHaveMiniMarket(levelIndex);
    const bool hasGift = _context->giftProgress && _context->giftProgress->DoesLevelGivesGift(levelIndex);
    Show(slot, kGift, hasGift && !hasMarket);
    Show(slot, kGiftBesideMarket, hasGift && hasMarket);
    Show(slot, kMiniMarket, hasMarket && !isBonus);
}

bool ProgressionBar::DoesHaveMiniMarket(int levelIndex) const {
    // The schedule is asked first, so the message below is logged only for a level whose market is
    // due but has too little to offer.
    if (!miniMarketRes || !_context->miniMarketProgress.ShouldShow(levelIndex)) return false;
    if (miniMarketRes->Available(*_context)) return true;
    Log::Info("Not Enough Content, Mini Market Is Not Activated");
    return false;
}

}  // namespace Varkel::Kolvark
