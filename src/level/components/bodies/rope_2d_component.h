#pragma once

#include <vector>

#include "core/geometry/line_renderer_plus.h"
#include "level/runtime/component_definition.h"

namespace Varkel {

/// A rope of hinged 2D pieces, with either end pinned to a linked body.
class Rope2DComponent : public ComponentKind<Rope2DComponent> {
    VARKEL_TYPE(Rope2DComponent, ComponentDefinition);

public:
    enum Output { kStartBody, kEndBody };

    class Data : public BaseComponent, public IVisualSpawner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::vector<Vector2> positions;  ///< Relative to the rope; without any it keeps the template's shape.
        int layer = 0;
        Ref<LineRendererPlus> lineRes;
        LineRendererPlus::PhysicalProperties physics;

        void Start(const InitArgs& args) override;
        LogicConnections* Connections() override { return &_connections; }

    private:
        void PinEnds();
        void Pin(Output end, Rigidbody2D& piece, Vector2 anchor);

        LogicConnections _connections;
        Ref<LineRendererPlus> _instance;
        std::vector<LineRendererPlus::PiecePhysics> _bodies;
    };
};

}  // namespace Varkel
