#pragma once

#include "platform/math/math.h"

union SDL_Event;

namespace Varkel {

/// Hands an event of the window to `Input`. The window's size is given in points and in pixels.
void SubmitSdlEvent(const SDL_Event& event, Vector2 windowSize, Vector2 pixelSize);

}  // namespace Varkel
