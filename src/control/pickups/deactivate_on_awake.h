#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Switches its object off as soon as it is made, so that a template can carry a part that is only shown later.
class DeactivateOnAwake : public Behaviour {
    VARKEL_TYPE(DeactivateOnAwake, Behaviour);

protected:
    void OnCreate() override;
};

}  // namespace Varkel::Kolvark
