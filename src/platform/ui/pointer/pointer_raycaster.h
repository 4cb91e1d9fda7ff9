#pragma once

#include "platform/scene/component.h"

namespace Varkel {

/// The switch for a canvas's input: while it is disabled, pointers pass through the whole canvas.
class PointerRaycaster : public Component {
    VARKEL_TYPE(PointerRaycaster, Component);
};

}  // namespace Varkel
