/*
 * Polls the pointer from a routine that runs for the level's fixed steps, and sends the point
 * before it reports a change of the button. A press therefore follows its own position, provided
 * that the pointer's ray meets the plane.
 */
#include "level/components/events/mouse_input_component.h"

#include "level/runtime/level_player.h"
#include "platform/input/input.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"

namespace Varkel {

VARKEL_COMPONENT(MouseInputComponent, _connections, center, normal, updateOnHover);

void MouseInputComponent::Data::Start(const InitArgs&) {
    Player().GetFixedActionManager().DoRoutine([this](float) { CheckPointer(); });
}

void MouseInputComponent::Data::CheckPointer() {
    const Input& input = Engine::Get<Input>();
    const bool held = input.PointerHeld();
    if (held || updateOnHover) SendPoint(input.PointerPosition());
    // `exchange` stores the new state and returns the old one, so holding the button does not fire
    // kPressed again.
    if (std::exchange(_pressed, held) != held) Fire(held ? kPressed : kReleased);
}

void MouseInputComponent::Data::SendPoint(Vector2 screenPoint) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    // No point is sent when the ray misses the plane.
    if (const auto distance = Plane::FromNormalAndPoint(normal, center).Raycast(ray))
        Fire(kPoint, ray.GetPoint(*distance));
}

}  // namespace Varkel
