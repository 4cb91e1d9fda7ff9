#include "flow/items/prize_data.h"

#include <fmt/core.h>

#include "flow/context/a_game_context.h"
#include "flow/progress/a_game_progress.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/ui/text/text_3d.h"

namespace Varkel {

VARKEL_FIELDS(PrizeData, giftType, set, itemId, value, valueRankMultiplayer, label, labelIsFormat);

Sprite* PrizeData::Icon() const {
    const ItemSet::Item* item = giftType != Type::Score && set ? set->items.Find(itemId) : nullptr;
    return item ? item->sprite.Get() : nullptr;
}

std::string PrizeData::GetDisplayString(int rank) const {
    return labelIsFormat ? Format(label, CalculateValue(rank)) : fmt::format("{}{:.7G}", label, CalculateValue(rank));
}

void PrizeData::ApplyTo(Text3D* text, int rank) const {
    if (text) text->SetText(GetDisplayString(rank));
}

void PrizeData::ApplyToData(AGameContext& context, AGameProgress& progress, float currentScore, int rank,
                            bool equipIfPossible, std::string_view moneyEvent) const {
    const float amount = CalculateValue(rank);
    switch (giftType) {
        case Type::Score: progress.ChangeTotalScore(context, amount, moneyEvent); break;
        case Type::ScoreMultiplayer: progress.ChangeTotalScore(context, (amount - 1) * currentScore, moneyEvent); break;
        case Type::ItemWithQuantity: progress.GetQuantityItemSet(*set).AddItem(itemId, ToInt(amount)); break;
        case Type::SingleItem:
            progress.GetItemSet(*set).AddItem(itemId);
            if (equipIfPossible) progress.GetItemSet(*set).SetEquippedItem(itemId);
            break;
    }
}

void PrizeData::AwardAndSave(AGameContext& context, float currentScore) const {
    ApplyToData(context, context.GameProgressValue(), currentScore, 0, true);
    context.SaveProgress();
}

}  // namespace Varkel
