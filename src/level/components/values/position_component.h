#pragma once

#include "level/runtime/component_definition.h"

namespace Varkel {

/// Reports a point that moves with its parent: sent once at the start, and on request afterwards.
class PositionComponent : public ComponentKind<PositionComponent> {
    VARKEL_TYPE(PositionComponent, ComponentDefinition);

public:
    enum Input { kGet };
    enum Output { kPosition };

    class Data : public BaseComponent, public IChild {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

    private:
        Vector3 WorldPosition() const;

        ElementReference _parent;
        LogicConnections _connections;
        Ref<Transform> _parentTransform;
    };
};

}  // namespace Varkel
