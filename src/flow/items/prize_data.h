#pragma once

#include <string>

#include "flow/items/item_set.h"

namespace Varkel {

class AGameProgress;
class Text3D;

/// One reward, whose value may grow with a rank.
struct PrizeData {
    VARKEL_RECORD(PrizeData);

    enum class Type {
        Score,
        ItemWithQuantity,
        SingleItem,
        ScoreMultiplayer,  ///< Makes the score just earned count `value` times.
    };

    Type giftType = Type::Score;
    Ref<ItemSet> set;
    int itemId = 0;
    /// Coins, a quantity or a multiplier.
    float value = 0;
    /// Added to the value for each rank.
    float valueRankMultiplayer = 0;
    /// Stands before the value or, as a format, around it: {0}.
    std::string label;
    bool labelIsFormat = false;

    /// Throws when there is no such item.
    const ItemSet::Item& Item() const { return set->items[itemId]; }
    /// Null for coins and for an item that does not exist.
    Sprite* Icon() const;

    float CalculateValue(int rank) const { return value + valueRankMultiplayer * static_cast<float>(rank); }
    std::string GetDisplayString(int rank) const;
    /// Null is ignored.
    void ApplyTo(Text3D* text, int rank) const;

    /// Pays the prize; the caller saves. A blank `moneyEvent` reports no transaction.
    void ApplyToData(AGameContext& context, AGameProgress& progress, float currentScore, int rank, bool equipIfPossible,
                     std::string_view moneyEvent = {}) const;
    /// Pays it at rank 0 for the level whose score is `currentScore`, equipped and unreported, and saves.
    void AwardAndSave(AGameContext& context, float currentScore) const;
};

}  // namespace Varkel
