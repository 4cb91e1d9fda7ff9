#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Turns the pointer into a point on a plane, and its button into two events, once a physics step.
class MouseInputComponent : public ComponentKind<MouseInputComponent> {
    VARKEL_TYPE(MouseInputComponent, ComponentDefinition);

public:
    enum Output { kPoint, kPressed, kReleased };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Vector3 center;  ///< A point of the plane, in world space.
        Vector3 normal = {0, 0, 1};
        bool updateOnHover = false;  ///< Sends the point while the button is up as well.

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        void CheckPointer();
        void SendPoint(Vector2 screenPoint);

        LogicConnections _connections;
        bool _pressed = false;
    };
};

}  // namespace Varkel
