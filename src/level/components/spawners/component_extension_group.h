#pragma once

#include <vector>

#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {

/// Starts several behaviours of a template in a fixed order. A spawner starts only the first extension on the root,
/// so this is listed before any other.
class ComponentExtensionGroup : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(ComponentExtensionGroup, Behaviour);

public:
    std::vector<Ref<IComponentExtension>> componentExtensions;

    void Start(const BaseComponent::InitArgs& args) override;
};

}  // namespace Varkel
