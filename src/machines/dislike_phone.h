#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// A phone of the dislike station: the one in the figure's hand, and the one the player's extra hand holds.
class DislikePhone : public Behaviour {
    VARKEL_TYPE(DislikePhone, Behaviour);

    /// The lit screen.
    Ref<SceneObject> phoneCanvas;

    /// Shows or hides the screen.
    void OpenCanvas(bool open) const;
};

}  // namespace Varkel::Kolvark
