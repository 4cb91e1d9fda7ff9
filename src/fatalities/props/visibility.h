#pragma once

#include "platform/scene/behaviour.h"

namespace Varkel::Kolvark {

/// Whether any camera sees one of the renderers on its object.
class Visibility : public Behaviour {
    VARKEL_TYPE(Visibility, Behaviour);

public:
    bool IsVisible() const { return _isVisible; }

private:
    void OnBecameVisible() override { _isVisible = true; }
    void OnBecameInvisible() override { _isVisible = false; }

    bool _isVisible = false;
};

}  // namespace Varkel::Kolvark
