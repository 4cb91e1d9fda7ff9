/*
 * Lines up a group's children along its growth axis with equal gaps. Extent adds their lengths
 * along the line and takes the longest across it, while Arrange walks the same children and gives
 * each a start and a length. Both measure through LengthOf, so the aligned run matches what is
 * placed.
 */
#include "platform/ui/layout/linear_layout.h"

#include "platform/assets/template_loader.h"
#include "platform/reflect/describe.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {
namespace {

const TemplateShorthand kRowKey("row", "RowLayout");
const TemplateShorthand kColumnKey("column", "ColumnLayout");

}  // namespace

VARKEL_FIELDS(LinearLayout, spacing, preferredSizes, stretch);
VARKEL_FIELDS(RowLayout);
VARKEL_FIELDS(ColumnLayout);

float LinearLayout::Extent(const Children& children, RectAxis axis) const {
    float sum = 0;
    float longest = 0;
    for (const RectTransform* child : children) {
        const float length = LengthOf(*child, axis);
        sum += length + spacing;
        longest = std::max(longest, length);
    }
    // The loop adds a gap after each child, so one comes off: lengths 30 and 50 with spacing 10
    // give 100 - 10 = 90. No children give 0.
    return axis == Growth() && !children.empty() ? sum - spacing : longest;
}

void LinearLayout::Arrange(const Children& children, RectAxis axis) {
    const bool along = axis == Growth();
    float next = along ? AlignedStart(axis, Extent(children, axis)) : 0;
    for (RectTransform* child : children) {
        // Across the line each child is aligned by itself; a stretched one takes the whole room
        // and so starts at 0.
        const float length = stretch && !along ? Room(axis) : LengthOf(*child, axis);
        Place(*child, axis, along ? next : AlignedStart(axis, length), length);
        next += length + spacing;
    }
}

float LinearLayout::LengthOf(const RectTransform& child, RectAxis axis) const {
    const auto preferred = preferredSizes && axis == Growth() ? Layout::PreferredSize(child, axis) : std::nullopt;
    return preferred.value_or(child.Size()[axis]);
}

}  // namespace Varkel
