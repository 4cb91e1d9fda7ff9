/*
 * Ties the running state to the object's own active flag. Playing does not set it, so the owner
 * has to activate the object.
 */
#include "core/effects/basic_reusable_item.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(BasicReusableItem);

void BasicReusableItem::OnPlay() {}

void BasicReusableItem::Stop() {
    StopImmediately();
}

void BasicReusableItem::StopImmediately() {
    GetSceneObject().SetActive(false);
}

bool BasicReusableItem::IsActive() const {
    return GetSceneObject().ActiveSelf();
}

}  // namespace Varkel
