#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel {

class Canvas;

/// Gives a canvas the main camera when it is created.
class CanvasCameraSetter : public Behaviour {
    VARKEL_TYPE(CanvasCameraSetter, Behaviour);

    Ref<Canvas> canvas;

private:
    void OnCreate() override;
};

}  // namespace Varkel
