#pragma once

#include "platform/ui/layout/layout_group.h"

namespace Varkel {

/// Lines children up. Each keeps its own size, unless it is given the one that it prefers or is stretched.
class LinearLayout : public LayoutGroup {
    VARKEL_TYPE(LinearLayout, LayoutGroup);

    float spacing = 0;
    bool preferredSizes = false;  ///< Labels and groups among the children are as long as their content.
    bool stretch = false;         ///< Children fill the group across the line.

protected:
    float Extent(const Children& children, RectAxis axis) const override;
    void Arrange(const Children& children, RectAxis axis) override;

private:
    float LengthOf(const RectTransform& child, RectAxis axis) const;
};

/// From left to right.
class RowLayout : public LinearLayout {
    VARKEL_TYPE(RowLayout, LinearLayout);

protected:
    RectAxis Growth() const override { return kHorizontal; }
};

/// From the top down.
class ColumnLayout : public LinearLayout {
    VARKEL_TYPE(ColumnLayout, LinearLayout);

protected:
    RectAxis Growth() const override { return kVertical; }
};

}  // namespace Varkel
