/*
 * Arranges an object's active children, one axis at a time. SetLayout collects them, first sizes
 * the group itself if it hugs them, then leaves the order to the derived Arrange, which puts each
 * child down through Place. Padding is indexed by axis for the near side and by axis + 2 for the
 * far one.
 */
#include "platform/ui/layout/layout_group.h"

#include "platform/reflect/describe.h"
#include "platform/scene/transform.h"
#include "platform/ui/layout/rect_transform.h"

namespace Varkel {

VARKEL_FIELDS(LayoutGroup, padding, align, hug);

float LayoutGroup::PreferredSize(RectAxis axis) const {
    return Extent(ActiveChildren(), axis) + padding[axis] + padding[axis + 2];
}

float LayoutGroup::Room(RectAxis axis) const {
    return RectTransform::Of(*this).Size()[axis] - padding[axis] - padding[axis + 2];
}

float LayoutGroup::AlignedStart(RectAxis axis, float length) const {
    const float share = ToShares(align)[axis];
    // Vertical shares count from the bottom but starts from the top, hence 1 - share: a run of 50
    // in a room of 200 with share 1 starts at 0.
    return (Room(axis) - length) * (axis == kHorizontal ? share : 1 - share);
}

void LayoutGroup::Place(RectTransform& child, RectAxis axis, float start, float length) const {
    // Stretched anchors tie the child's size to the group's, so they collapse to the middle; the
    // size is read first to survive that.
    if (child.anchorMin != child.anchorMax) {
        const Vector2 size = child.Size();
        child.SetAnchors(Vector2(0.5f), Vector2(0.5f));
        child.SetSizeDelta(size);
    }
    child.SetSize(axis, length);

    const float low = padding[axis] + (axis == kHorizontal ? start : Room(axis) - start - length);
    Vector2 position = child.AnchoredPosition();
    position[axis] = low + length * child.pivot[axis] - child.ParentRect().Size()[axis] * child.anchorMin[axis];
    child.SetAnchoredPosition(position);
}

LayoutGroup::Children LayoutGroup::ActiveChildren() const {
    Children children;
    for (Transform* child : GetTransform().Children()) {
        auto* rect = child->GetComponent<RectTransform>();
        if (rect && child->GetSceneObject().ActiveSelf()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::SetLayout(RectAxis axis) {
    // Must precede Arrange, whose room is taken from this size.
    if (hug && axis == Growth()) RectTransform::Of(*this).SetSize(axis, PreferredSize(axis));
    Arrange(ActiveChildren(), axis);
}

}  // namespace Varkel
