/*
 * Assigns the main camera once, at creation; nothing here follows a later change of main camera.
 */
#include "flow/widgets/canvas_camera_setter.h"

#include "platform/reflect/describe.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace Varkel {

VARKEL_FIELDS(CanvasCameraSetter, canvas);

void CanvasCameraSetter::OnCreate() {
    canvas->worldCamera = Camera::Main();
}

}  // namespace Varkel
