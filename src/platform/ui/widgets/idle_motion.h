#pragma once

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/canvas_modifier.h"

namespace Varkel {

/// Keeps an element gently moving to catch the eye, on unscaled time and without touching its transform.
class IdleMotion : public Component, public ICanvasModifier {
    VARKEL_TYPE(IdleMotion, Component);

    float period = 1.2f;  ///< Seconds to go there and back.
    float pulse = 0;      ///< Share by which it grows and shrinks.
    Vector2 sway;         ///< How far it moves to either side.
    float rock = 0;       ///< Degrees that it tilts to either side.
    float spin = 0;       ///< Degrees a second.

    void Decorate(CanvasState& state) const override;
};

}  // namespace Varkel
