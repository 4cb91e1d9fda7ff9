#pragma once

#include "flow/levels/level_id.h"
#include "flow/menus/base_menu.h"
#include "flow/widgets/ui_collection.h"
#include "flow/widgets/ui_item.h"

namespace Varkel::Kolvark {

class FatalityLevelData;
class KolvarkGameContext;
class MiniMarket;

/// A strip of the levels around this one, marked with what each brings: a new station, a gift, a market or a bonus.
class ProgressionBar : public MenuExtension {
    VARKEL_TYPE(ProgressionBar, MenuExtension);

    /// The images of a slot. The first child of `kPassed` marks the level passed last.
    enum SlotImage { kPassed, kFatality, kUnused, kMiniMarket, kCurrent, kBonus, kGift, kGiftBesideMarket };

    /// Asked whether it has enough to offer.
    Ref<MiniMarket> miniMarketRes;
    /// A slot's first label, if it has one, shows the level's number.
    UICollection<UIItem> slots;
    int slotCount = 6;
    /// The index of the first level with the strip; the remote value is a level number.
    int showAfterLevel = 0;
    std::string remote_showAfterLevel = "fatality_progression_start_level";

    void Prepare(BaseMenu& menu) override;
    void FetchValuesFromRemote();
    void FillSlots();
    void PutIndicator(int slotIndex);
    bool DoesHaveMiniMarket(int levelIndex) const;

private:
    void FillSlot(UIItem& slot, int levelIndex, LevelId id) const;

    Ref<KolvarkGameContext> _context;
    /// Null for a catalogue without a table.
    Ref<FatalityLevelData> _data;
    int _currentLevel = 0;
};

}  // namespace Varkel::Kolvark
