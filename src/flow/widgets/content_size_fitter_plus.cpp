/*
 * Sets the size of one axis at a time as the layout calls arrive, taking the largest of three
 * candidates, while the setters just store their values.
 */
#include "flow/widgets/content_size_fitter_plus.h"

#include "platform/reflect/describe.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(ContentSizeFitterPlus, _minSize, _minSizeRatio, _horizontalFitMode, _verticalFitMode);

void ContentSizeFitterPlus::SetMinSize(Vector2 size) {
    if (!Approximately(size, _minSize)) _minSize = size;
}

void ContentSizeFitterPlus::SetMinSizeRatio(Vector2 ratio) {
    if (!Approximately(ratio, _minSizeRatio)) _minSizeRatio = ratio;
}

void ContentSizeFitterPlus::Fit(RectAxis axis, FitMode mode) {
    // An unconstrained axis keeps its size, so both minimums are ignored there too.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = RectTransform::Of(*this);
    const float shareOfParent = _minSizeRatio[axis] * rect.ParentRect().Size()[axis];
    // A missing preferred size counts as 0. With a preferred 80, a minimum of 100 and a ratio of
    // 0.5 in a parent 300 wide, the width becomes 150.
    rect.SetSize(axis, std::max({Layout::PreferredSize(rect, axis).value_or(0), _minSize[axis], shareOfParent}));
}

}  // namespace Varkel
