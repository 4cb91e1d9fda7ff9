/*
 * Describes a single field, for a component that does nothing when the level starts.
 */
#include "level/components/events/collectable_definition.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(CollectableDefinition, collectable);

}  // namespace Varkel
