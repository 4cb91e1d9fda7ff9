#pragma once

#include "platform/scene/component.h"
#include "platform/ui/canvas_modifier.h"

namespace Varkel {

/// Fades or locks an element together with all below it.
class CanvasGroup : public Component, public ICanvasModifier {
    VARKEL_TYPE(CanvasGroup, Component);

    float alpha = 1;
    bool interactable = true;    ///< False makes buttons ignore presses, though they still stop them.
    bool blocksRaycasts = true;  ///< False lets pointers through to what is behind.

    void Modify(CanvasState& state) const override;
};

}  // namespace Varkel
