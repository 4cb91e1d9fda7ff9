/*
 * Hides the retry label when the menu is prepared, shows it after a delay and then sets its font
 * size from a curve.
 */
#include "control/menus/fail/fail_retry_extension.h"

#include "platform/reflect/describe.h"
#include "platform/ui/widgets/label.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(FailRetryExtension, _retryText, _textAppearDelay, _maxFontSize, _minFontSize, _function);

void FailRetryExtension::Prepare(BaseMenu& menu) {
    _retryText->GetSceneObject().SetActive(false);
    // The handle holds first the delay and later the pulse, so this one call ends whichever an
    // earlier Prepare left running.
    _shrink_n_growRoutine.Stop();
    RoutineManager& routines = menu.GetActionManager();
    _shrink_n_growRoutine = routines.DoAction(
        [this, &routines](bool completed) {
            if (!completed) return;
            _retryText->fontSize = _minFontSize;
            _retryText->GetSceneObject().SetActive(true);
            _shrink_n_growRoutine = routines.DoRoutine([this] { Pulse(); });
        },
        _textAppearDelay);
}

void FailRetryExtension::Pulse() {
    // Unclamped, so a curve may overshoot: sizes 40 and 60 at 1.5 give 70. Prepare does not reset
    // the time, so the pulse resumes where it was.
    _retryText->fontSize = LerpUnclamped(_minFontSize, _maxFontSize, _function.Evaluate(_timeSoFar));
    _timeSoFar += Time::Delta();
}

}  // namespace Varkel::Kolvark
