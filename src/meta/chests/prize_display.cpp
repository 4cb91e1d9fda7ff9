/*
 * Fills in the widget for one prize and fades it. SetupDisplay writes the texts and the image
 * whatever the kind of prize and lets the active flags choose what is seen, so a widget can be
 * reused for another kind.
 */
#include "meta/chests/prize_display.h"

#include "flow/items/prize_data.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PrizeDisplay, itemPrizeDisplayObject, scorePrizeDisplayObject, itemCountDisplayObject, itemPrizeImage,
              scorePrizeText, group, itemCountFormat, itemCountText);

float PrizeDisplay::Alpha() const {
    return group->alpha;
}

void PrizeDisplay::SetAlpha(float alpha) {
    constexpr float kInvisible = 0.001f;
    // The active state follows a change of alpha; setting the value it already has leaves the
    // object as it is.
    if (std::exchange(group->alpha, alpha) != alpha) GetSceneObject().SetActive(alpha > kInvisible);
}

void PrizeDisplay::SetupDisplay(const PrizeData& prize) {
    scorePrizeDisplayObject->SetActive(prize.giftType == PrizeData::Type::Score);
    scorePrizeText->text = ToText(prize.value);
    itemCountDisplayObject->SetActive(prize.giftType == PrizeData::Type::ItemWithQuantity);
    itemCountText.SetText(FormatCountValue(ToText(ToInt(prize.value))));
    // The icon decides here, not the type, so an item with a quantity shows its picture beside its
    // count.
    itemPrizeDisplayObject->SetActive(prize.Icon());
    itemPrizeImage->sprite = prize.Icon();
}

std::string PrizeDisplay::FormatCountValue(const std::string& value) const {
    return itemCountFormat.empty() ? value : Format(itemCountFormat, value);
}

}  // namespace Varkel::Kolvark
