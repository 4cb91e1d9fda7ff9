#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Slides the hand on its object sideways with the arrow keys.
class MoveRightLeft : public Behaviour {
    VARKEL_TYPE(MoveRightLeft, Behaviour);

    /// Units a second.
    float sideSpeed = 0;

private:
    void OnFrame() override;
};

}  // namespace Varkel::Kolvark
