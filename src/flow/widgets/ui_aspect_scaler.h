#pragma once

#include "platform/scene/component.h"
#include "platform/ui/layout/layout.h"

namespace Varkel {

/// Centres its rectangle and scales it evenly to fit within, or to cover, its parent.
class UIAspectScaler : public Component, public ILayoutController {
    VARKEL_TYPE(UIAspectScaler, Component);

    enum class AspectMode { None, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return _aspectMode; }
    void SetAspectMode(AspectMode mode);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { Rescale(); }

protected:
    void OnEnable() override { Rescale(); }

private:
    void Rescale();

    AspectMode _aspectMode = AspectMode::None;
};

}  // namespace Varkel
