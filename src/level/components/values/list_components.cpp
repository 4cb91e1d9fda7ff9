/*
 * Describes the fields of the four list components for the reflection code; their behaviour comes
 * from the shared `BaseListComponent::Data` template.
 */
#include "level/components/values/list_components.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_COMPONENT(NumberListComponent, connections, keyArray, outputMode);
VARKEL_COMPONENT(Vector3ListComponent, connections, keyArray, outputMode);
VARKEL_COMPONENT(ColorListComponent, connections, keyArray, outputMode);
VARKEL_COMPONENT(StringListComponent, connections, keyArray, outputMode);

}  // namespace Varkel
