/*
 * Once `showTime` has passed since creation, one callback hides the canvas and then activates the
 * loader object.
 */
#include "control/services/show_logo.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(ShowLogo, showTime, canvas, grindleLoader);

void ShowLogo::OnCreate() {
    After(showTime, [this] { StartGrindleLoader(); });
}

void ShowLogo::StartGrindleLoader() const {
    canvas->SetActive(false);
    grindleLoader->SetActive(true);
}

}  // namespace Varkel::Kolvark
