#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/layout/layout.h"

namespace Varkel {

/// Base of the components that arrange their object's active children.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
    VARKEL_TYPE(LayoutGroup, Component);

    Vector4 padding;                      ///< Left, bottom, right, top.
    Alignment align = Alignment::Center;  ///< Where the children sit when there is room to spare.
    bool hug = false;                     ///< Sizes the group itself to its children, along the way it grows.

    float PreferredSize(RectAxis axis) const override;
    void SetLayoutHorizontal() override { SetLayout(kHorizontal); }
    void SetLayoutVertical() override { SetLayout(kVertical); }
    bool ArrangesChildren() const override { return true; }

protected:
    using Children = std::vector<RectTransform*>;

    virtual RectAxis Growth() const = 0;
    /// The length that the children take up, without the padding.
    virtual float Extent(const Children& children, RectAxis axis) const = 0;
    virtual void Arrange(const Children& children, RectAxis axis) = 0;

    /// The length within the padding.
    float Room(RectAxis axis) const;
    /// Where a run of this length begins once it is aligned, from the left or the top of the room.
    float AlignedStart(RectAxis axis, float length) const;
    /// Puts a child `start` from the left or the top of the room.
    void Place(RectTransform& child, RectAxis axis, float start, float length) const;

private:
    Children ActiveChildren() const;
    void SetLayout(RectAxis axis);
};

}  // namespace Varkel
