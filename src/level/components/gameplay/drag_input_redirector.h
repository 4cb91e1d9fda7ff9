#pragma once

#include "platform/scene/behaviour.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

/// Hands drags of one orientation to another component, so that a swipe across a list can scroll the page around it.
class DragInputRedirector : public Behaviour, public IDragHandler {
    VARKEL_TYPE(DragInputRedirector, Behaviour);

public:
    enum class RedirectCase { VerticalMove, HorizontalMove };

    Ref<IDragHandler> targetComponent;
    Ref<Component> componentToDisable;  ///< Off for as long as a redirected drag lasts.
    RedirectCase redirectCase = RedirectCase::VerticalMove;

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    bool _redirectStarted = false;
};

}  // namespace Varkel
