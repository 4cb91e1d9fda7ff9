#pragma once

#include "flow/menus/base_menu.h"
#include "platform/math/animation_curve.h"

namespace Varkel {
class Label;
}

namespace Varkel::Kolvark {

/// Brings up the fail menu's invitation to try again after a moment, and keeps it pulsing.
class FailRetryExtension : public MenuExtension {
    VARKEL_TYPE(FailRetryExtension, MenuExtension);

    void Prepare(BaseMenu& menu) override;

private:
    void Pulse();

    Ref<Label> _retryText;
    /// Real seconds.
    float _textAppearDelay = 0;
    float _maxFontSize = 0;
    float _minFontSize = 0;
    /// From the least size to the greatest, by seconds of game time; it should loop.
    AnimationCurve _function;
    float _timeSoFar = 0;
    RoutineManager::Routine _shrink_n_growRoutine;
};

}  // namespace Varkel::Kolvark
