#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {
class Text3D;
}

namespace Varkel::Kolvark {

/// A gate of a stack run, which changes the heap that passes through it.
class Multiplier : public Behaviour {
    VARKEL_TYPE(Multiplier, Behaviour);

    enum class Process { Multiplier, Divider, Addition, Subtract };

    Process process = Process::Multiplier;
    int number = 0;
    /// Its text at the start is put before the number.
    Ref<Text3D> text;

private:
    void OnFirstFrame() override;
};

}  // namespace Varkel::Kolvark
