/*
 * Measures and places children in a grid of equal cells, one axis at a time, with both steps using
 * the same column count.
 */
#include "platform/ui/layout/grid_layout.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {
namespace {

const TemplateShorthand kGridKey("grid", "GridLayout");

}  // namespace

VARKEL_FIELDS(GridLayout, cellSize, spacing, columns);

float GridLayout::Extent(const Children& children, RectAxis axis) const {
    const int count = int(children.size());
    const int across = ColumnCount();
    // Rounds up to whole rows: 7 children over 3 columns take 3.
    const int cells = axis == kHorizontal ? std::min(count, across) : (count + across - 1) / across;
    return cells > 0 ? float(cells) * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

void GridLayout::Arrange(const Children& children, RectAxis axis) {
    const float start = AlignedStart(axis, Extent(children, axis));
    const int across = ColumnCount();
    for (int i = 0; i < int(children.size()); ++i) {
        const int cell = axis == kHorizontal ? i % across : i / across;
        Place(*children[i], axis, start + float(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    }
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The last column needs no spacing after it, so the room gets one extra: 620 wide, with cells
    // of 200 and spacing of 10, gives 630 / 210 = 3. The result is at least 1 because the callers
    // divide by it.
    return std::max(1, FloorToInt((Room(kHorizontal) + spacing.x) / (cellSize.x + spacing.x)));
}

}  // namespace Varkel
