/*
 * Tints the background on each frame from the colours of the two tabs nearest to the scroll
 * position.
 */
#include "meta/skin_market/page_color_ui.h"

#include <algorithm>

#include "flow/widgets/ui_page_collection.h"
#include "platform/reflect/describe.h"
#include "platform/ui/widgets/image.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(PageColorUI, pageBackground);

void PageColorUI::OnFrame() {
    UIPageTabs::OnFrame();
    // Without tabs the clamp's upper bound would be -1, below its lower bound.
    if (tabs.Count() == 0) return;
    const float position = std::clamp(pageCollection->CurrentProgress(), 0.f, static_cast<float>(tabs.Count() - 1));
    const auto colorOf = [this](int tab) { return tabs[tab].images.at(0)->color; };
    // At position 1.25 this is tab 1 blended a quarter of the way to tab 2. On a whole number both
    // tabs are the same.
    pageBackground->color =
        Lerp(colorOf(FloorToInt(position)), colorOf(CeilToInt(position)), position - std::floor(position));
}

}  // namespace Varkel::Kolvark
