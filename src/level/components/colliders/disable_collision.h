/*
 * Declares a component that does its work once, in a step queued by Start, and keeps no state
 * besides its links.
 */
#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Lets the linked 2D bodies pass through each other.
class DisableCollision : public ComponentKind<DisableCollision> {
    VARKEL_TYPE(DisableCollision, ComponentDefinition);

public:
    // This output is asked, not fired: what is linked to it answers with the bodies.
    enum Output { kBodies };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        void IgnoreAllPairs();

        LogicConnections _connections;
    };
};

}  // namespace Varkel
