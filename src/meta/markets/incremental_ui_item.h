#pragma once

#include <vector>

#include "flow/widgets/ui_item.h"

namespace Varkel {
class RectMask;
class RectTransform;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The button of one upgrade, with its price and a bar of its level.
class IncrementalUIItem : public UIItem {
    VARKEL_TYPE(IncrementalUIItem, UIItem);

    enum UpgradeState { kForCoins, kForAd, kTooDear, kFull };

    /// A picture for each upgrade, of which the element shows its own.
    std::vector<Ref<RectTransform>> visuals;
    Ref<RectMask> barMask;
    /// The price shown; 0 stands for an ad.
    float CurrentCost = 0;

    /// The bar shows `count` of `maxCount` parts.
    void Refresh(float totalMoney, int index, int maxCount, int count, float cost);
    void UpdateVisuals(int index);
    void UpdateProgressBar(int maxCount, int count);
};

}  // namespace Varkel::Kolvark
