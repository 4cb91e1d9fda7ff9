#pragma once

#include "level/runtime/piece.h"

namespace Varkel {

/// Places a piece inside another. Its inputs and outputs are the placed piece's.
class PieceComponent : public ComponentKind<PieceComponent> {
    VARKEL_TYPE(PieceComponent, ComponentDefinition);

public:
    /// What the inner components link to in order to reach the outer level.
    class InputListener : public BaseComponent {
        VARKEL_TYPE(InputListener, BaseComponent);

    public:
        InputListener(const InitArgs& outer, BaseComponent& placer) : _components(outer.components), _placer(placer) {}

        void Start(const InitArgs&) override {}
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return _placer->Connections(); }

        /// The lazy form of `HandleInput`, which yields every answer.
        LogicConnections::InvokeEnumerator Invoke(ILogicComponent* sender, int index, const Value& input);

    private:
        ComponentMap _components;
        Ref<BaseComponent> _placer;
    };

    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        Ref<Piece> piece;
        Quaternion rotation = kIdentity;

        void Load(const LevelLoadArgs& args) override;
        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        Quaternion Rotation() const override { return rotation; }
        void SetRotation(Quaternion value) override { rotation = value; }

        /// The placed piece's running components.
        const ComponentMap& Components() const { return _components; }

    private:
        LogicConnections _connections;
        ComponentMap _components;
    };
};

}  // namespace Varkel
