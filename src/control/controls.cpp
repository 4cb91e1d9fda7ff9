/*
 * Answers the questions about the finger by asking `navigationControl`, keeping no input state
 * here, and gives the canvas the main camera on creation.
 */
#include "control/controls.h"

#include "flow/widgets/swipe_navigation_control.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(Controls, navigationControl);

void Controls::OnCreate() {
    GetComponent<Canvas>()->worldCamera = Camera::Main();
}

Vector2 Controls::Input() const {
    return navigationControl->Input();
}

bool Controls::Pressed() const {
    return navigationControl->Pressed();
}

bool Controls::IsDown() const {
    return navigationControl->IsDown();
}

bool Controls::IsUp() const {
    return navigationControl->IsUp();
}

void Controls::SetActive(bool active) {
    // Returns early when nothing would change, so the scene object and the navigation control are
    // switched together.
    if (active == Active()) return;
    GetSceneObject().SetActive(active);
    navigationControl->SetEnabled(active);
}

}  // namespace Varkel::Kolvark
