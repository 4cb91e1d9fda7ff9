/*
 * Draws one upgrade's element: its picture, price, state and level bar. Refresh does it all from
 * the values passed in and keeps the price in CurrentCost, which the menu reads back on a click.
 */
#include "meta/markets/incremental_ui_item.h"

#include "meta/menu_tools.h"
#include "platform/base/text.h"
#include "platform/reflect/describe.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(IncrementalUIItem, visuals, barMask);

void IncrementalUIItem::Refresh(float totalMoney, int index, int maxCount, int count, float cost) {
    UpdateVisuals(index);
    CurrentCost = cost;
    // The first match wins: a full upgrade stays full whatever the coins, and a price of 0 means
    // an ad only when the coins are not below it.
    SetState(count >= maxCount ? kFull : totalMoney < cost ? kTooDear : cost == 0 ? kForAd : kForCoins);
    if (Label* price = TryGetStyledText(0)) price->text = ToText(cost);
    UpdateProgressBar(maxCount, count);
}

void IncrementalUIItem::UpdateVisuals(int index) {
    for (int i = 0; i < std::ssize(visuals); ++i) SetShown(*visuals[i], i == index);
}

void IncrementalUIItem::UpdateProgressBar(int maxCount, int count) {
    const float width = RectTransform::Of(*barMask).Size().x;
    // The padding covers the part not reached: at width 200, 3 of 8 gives 200 - 75 = 125. maxCount
    // must not be 0.
    barMask->padding.z = width - width * static_cast<float>(count) / static_cast<float>(maxCount);
}

}  // namespace Varkel::Kolvark
