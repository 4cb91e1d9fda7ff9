#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Carries the description of a platformer collectable for whoever looks it up.
class CollectableDefinition : public ComponentKind<CollectableDefinition> {
    VARKEL_TYPE(CollectableDefinition, ComponentDefinition);

public:
    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Ref<Asset> collectable;  ///< A `CollectableData` of the platformer kit.

        void Start(const InitArgs&) override {}
    };
};

}  // namespace Varkel
