#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class RectTransform;

/// Lets a child that is larger than this rectangle be dragged and flung within it. A `RectMask` hides the rest.
class ScrollView : public Behaviour, public IDragHandler {
    VARKEL_TYPE(ScrollView, Behaviour);

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// (0, 0) when the bottom left of the content shows, (1, 1) for the top right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent&) override { _dragging = false; }

protected:
    void OnDisable() override;
    void OnFrame() override;

private:
    /// How much larger than the view the content is.
    Vector2 Range() const;
    /// How far the view's bottom left corner lies into the content.
    Vector2 Offset() const;
    void ScrollTo(Vector2 offset);

    bool _dragging = false;
    Vector2 _dragged;  // Since the last frame.
    Vector2 _velocity;
};

}  // namespace Varkel
