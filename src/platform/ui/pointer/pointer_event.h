#pragma once

#include <memory>

#include "platform/math/math.h"

namespace Varkel {

/// One press of one pointer, in screen pixels from the bottom left. The record stays up to date until the pointer is
/// released, so a handler may keep it with `shared_from_this()`.
struct PointerEvent : std::enable_shared_from_this<PointerEvent> {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  ///< Since the previous event.
    Vector2 pressPosition;
    bool useDragThreshold = true;  ///< Clear it when the pointer goes down, and the first movement is a drag.
    bool dragging = false;
};

// An event goes to the object under the pointer or, failing a handler there, to the nearest one above it. An object
// with a handler catches pointers within its rectangle even when it draws nothing.

/// Hears a press begin and end. The end comes wherever the pointer is by then, or when a list starts to scroll.
class IPointerPressHandler {
public:
    virtual void OnPointerDown(PointerEvent& event) = 0;
    virtual void OnPointerUp(PointerEvent&) {}

protected:
    ~IPointerPressHandler() = default;
};

/// Hears a press that began and ended on its object.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace Varkel
