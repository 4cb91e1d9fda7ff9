/*
 * Turns off the whole object, not just this behaviour, during its creation.
 */
#include "control/pickups/deactivate_on_awake.h"

#include "platform/reflect/describe.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(DeactivateOnAwake);

void DeactivateOnAwake::OnCreate() {
    GetSceneObject().SetActive(false);
}

}  // namespace Varkel::Kolvark
