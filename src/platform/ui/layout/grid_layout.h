#pragma once

#include "platform/ui/layout/layout_group.h"

namespace Varkel {

/// Puts children in equal cells, row by row from the top.
class GridLayout : public LayoutGroup {
    VARKEL_TYPE(GridLayout, LayoutGroup);

    Vector2 cellSize{200};
    Vector2 spacing;
    int columns = 0;  ///< 0 for as many as fit.

protected:
    RectAxis Growth() const override { return kVertical; }
    float Extent(const Children& children, RectAxis axis) const override;
    void Arrange(const Children& children, RectAxis axis) override;

private:
    int ColumnCount() const;
};

}  // namespace Varkel
