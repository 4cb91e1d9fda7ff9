#pragma once

#include <optional>
#include <vector>

#include "flow/levels/level_asset_reference.h"
#include "flow/levels/level_id.h"
#include "platform/assets/asset.h"

namespace Varkel {

/// A catalogue of levels: their assets, their order of play and what unlocks them.
class ALevelSet : public Asset {
    VARKEL_TYPE(ALevelSet, Asset);

    using ID = LevelId;
    using LevelAssetReference = Varkel::LevelAssetReference;

    /// Further assets that belong with the set; the game does not read them.
    std::vector<AssetReference> extraAssetReferences;

    static ID IdFromValue(int value) { return ID::FromValue(value); }

    virtual int WorldCount() const = 0;
    virtual int GetLevelCount(int world) const = 0;

    /// These move `id` one step in play order, or leave it and give false.
    virtual bool TryIncreaseLevel(ID& id) const = 0;
    virtual bool TryDecreaseLevel(ID& id) const = 0;

    /// The levels that must be completed before `target`.
    virtual std::vector<ID> GetDependencies(ID target) const = 0;
    /// A playable id: `id` itself or the first one after it.
    virtual ID ToNearestLevelId(ID id) const = 0;
    /// The position in play order, or -1 and false. Players see this plus one.
    virtual bool TryGetLinearIndex(ID id, int& index) const = 0;
    /// Throws for an id that the set did not produce.
    virtual const LevelAssetReference& operator[](ID id) const = 0;
};

}  // namespace Varkel
