#pragma once

#include "platform/scene/component.h"
#include "platform/ui/canvas_modifier.h"
#include "platform/ui/pointer/pointer_event.h"

namespace Varkel {

class AudioClip;

/// Base of the widgets that are tapped: it squashes while held, springs back, and turns grey when it is out of use.
class Selectable : public Component, public IPointerPressHandler, public IPointerClickHandler, public ICanvasModifier {
    VARKEL_TYPE(Selectable, Component);

    bool interactable = true;
    float squash = 0.08f;  ///< Share of its size lost while held.
    bool greyWhenLocked = true;
    Ref<AudioClip> clickSound;

    /// Whether it, and every canvas group above it, is interactable.
    bool IsInteractable() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void Decorate(CanvasState& state) const override;

protected:
    virtual void OnClicked() = 0;

private:
    /// 0 at rest, 1 fully down, and below 0 as it springs back.
    float Depth() const;
    void SetHeld(bool held);

    bool _held = false;
    float _changeTime = 0;
    float _depthAtChange = 0;
};

}  // namespace Varkel
