/*
 * Finds the camera controller of a given kind for a level and remembers it in the player's extras,
 * keyed by type.
 */
#include "kits/camera/a_camera_controller.h"

#include "level/runtime/level_player.h"
#include "platform/base/log.h"
#include "platform/reflect/describe.h"
#include "platform/render/camera.h"

namespace Varkel {

VARKEL_FIELDS(ACameraController, camera);

Component* ACameraController::FindOrCreate(LevelPlayer& player, const TypeInfo& type) {
    // A stored controller is returned before the main camera is looked up, so later calls work
    // without one.
    if (const Value stored = player.GetExtra(type); !stored.IsNone()) return ExtraAs<Component>(stored);

    const Camera* main = Camera::Main();
    if (!main) {
        Log::Error("There is no Main Camera! This can cause problems in ACameraController");
        return nullptr;
    }
    const auto above = main->GetSceneObject().GetComponentsInParent<ACameraController>();
    // The type test picks the first match, so controllers of other kinds are passed over.
    const auto found = std::ranges::find_if(above, [&](auto* controller) { return controller->GetType().Is(type); });
    Component& controller = found != above.end() ? **found : main->GetSceneObject().AddComponent(type);
    player.SetExtra(type, controller);
    return &controller;
}

}  // namespace Varkel
