#pragma once

#include "platform/ui/layout/alignment.h"

namespace Varkel {

class RectTransform;
class SceneObject;

/// A component that knows how much room its content wants.
class ILayoutElement {
public:
    virtual float PreferredSize(RectAxis axis) const = 0;

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes or places rectangles. Every shown canvas is laid out each frame, widths before heights.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    /// Those that size their own rectangle run before those that arrange its children.
    virtual bool ArrangesChildren() const { return false; }

protected:
    ~ILayoutController() = default;
};

namespace Layout {

/// The most that any layout element of the object wants; none when it has no such element.
std::optional<float> PreferredSize(const RectTransform& rect, RectAxis axis);

/// Lays out an object and all that is active below it, now.
void Rebuild(SceneObject& root);

}  // namespace Layout
}  // namespace Varkel
