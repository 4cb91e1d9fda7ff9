/*
 * A selectable widget that passes its click on to the listeners of `onClick`.
 */
#pragma once

#include "platform/base/event.h"
#include "platform/ui/widgets/selectable.h"

namespace Varkel {

class Button : public Selectable {
    VARKEL_TYPE(Button, Selectable);

    Event<> onClick;

protected:
    void OnClicked() override { onClick(); }
};

}  // namespace Varkel
