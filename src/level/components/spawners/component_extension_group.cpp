/*
 * Passes the same start arguments to the listed extensions, one after another in the order of the
 * list.
 */
#include "level/components/spawners/component_extension_group.h"

#include "platform/reflect/describe.h"

namespace Varkel {

VARKEL_FIELDS(ComponentExtensionGroup, componentExtensions);

void ComponentExtensionGroup::Start(const BaseComponent::InitArgs& args) {
    for (const Ref<IComponentExtension>& extension : componentExtensions) extension->Start(args);
}

}  // namespace Varkel
