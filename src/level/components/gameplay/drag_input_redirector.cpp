/*
 * Decides at the beginning of a drag whether to redirect it, and keeps that answer in
 * `_redirectStarted` for the moves and the end that follow. A later change of direction does not
 * alter it.
 */
#include "level/components/gameplay/drag_input_redirector.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(DragInputRedirector, targetComponent, componentToDisable, redirectCase);

void DragInputRedirector::OnBeginDrag(PointerEvent& event) {
    // A delta of (5, 3) is horizontal; a tie such as (4, 4) counts as vertical.
    const bool horizontal = std::abs(event.delta.x) > std::abs(event.delta.y);
    if (horizontal != (redirectCase == RedirectCase::HorizontalMove)) return;
    if (componentToDisable) componentToDisable->SetEnabled(false);
    _redirectStarted = true;
    if (targetComponent) targetComponent->OnBeginDrag(event);
}

void DragInputRedirector::OnDrag(PointerEvent& event) {
    if (_redirectStarted && targetComponent) targetComponent->OnDrag(event);
}

void DragInputRedirector::OnEndDrag(PointerEvent& event) {
    // Leaves after a drag that was not redirected, so that `componentToDisable` is not enabled
    // without having been disabled here.
    if (!std::exchange(_redirectStarted, false)) return;
    if (targetComponent) targetComponent->OnEndDrag(event);
    if (componentToDisable) componentToDisable->SetEnabled(true);
}

}  // namespace Varkel
