/*
 * Invokes `VARKEL_FIELDS` once for each of the eight contact relays, whose forwarding is inline in
 * the header.
 */
#include "core/glue/contact_callbacks.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(TriggerCallbacks);
VARKEL_FIELDS(TriggerStayCallback);
VARKEL_FIELDS(CollisionCallbacks);
VARKEL_FIELDS(CollisionStayCallback);
VARKEL_FIELDS(JointCallbacks);
VARKEL_FIELDS(Trigger2DCallbacks);
VARKEL_FIELDS(Collision2DCallbacks);
VARKEL_FIELDS(Joint2DCallbacks);

}  // namespace Varkel
