#pragma once

#include <string>

#include "flow/widgets/text_reference.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class CanvasGroup;
class Image;
struct PrizeData;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// Shows one prize: coins, an item, or a number of an item.
class PrizeDisplay : public Behaviour {
    VARKEL_TYPE(PrizeDisplay, Behaviour);

    Ref<SceneObject> itemPrizeDisplayObject;
    Ref<SceneObject> scorePrizeDisplayObject;
    Ref<SceneObject> itemCountDisplayObject;
    Ref<Image> itemPrizeImage;
    Ref<Label> scorePrizeText;
    Ref<CanvasGroup> group;
    /// {0} is the count; empty for just that.
    std::string itemCountFormat;
    TextReference itemCountText;

    float Alpha() const;
    /// The object is inactive while it cannot be seen.
    void SetAlpha(float alpha);
    void SetupDisplay(const PrizeData& prize);
    std::string FormatCountValue(const std::string& value) const;
};

}  // namespace Varkel::Kolvark
