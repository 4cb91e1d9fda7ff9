#pragma once

#include "core/containers/exposed_list.h"
#include "level/runtime/component_definition.h"
#include "visuals/polygons/platforms/base_platform_component.h"

namespace Varkel {

/// A second skin drawn over another platform's polygons, one physics step after the level has started.
class PlatformOutlineComponent : public ComponentKind<PlatformOutlineComponent> {
    VARKEL_TYPE(PlatformOutlineComponent, ComponentDefinition);

public:
    /// Output 0 leads to the platform's input -1024, which answers with the platform.
    enum Output { kPlatform };
    /// Input 1 answers with the platform's body; any other input takes a colour.
    enum Input { kGetBody = 1 };

    class Data : public BaseComponent, public IResourceOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// The colour it starts in.
        Color color = kWhite;
        /// The outline's drawer, always loaded with the level.
        AssetReferencePolygonVisualizer polygonVisualizer;
        /// Depth in front of the platform's drawing.
        float zOffset = -0.02f;
        /// Scale of the sprites of every polygon of the outline.
        float skinScale = 1;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        int ResourceCount() const override { return 1; }
        AssetReference& GetResource(int) override { return polygonVisualizer; }

        /// Recolours every drawing; before the first drawing, the colour it will start in.
        void SetColor(Color newColor);

        /// Null until the start, and when output 0 leads to no platform.
        IPlatformComponentData* Platform() const { return _platform.As<IPlatformComponentData>(); }
        const std::vector<Ref<IPolygonRenderer>>& Renderers() const { return _renderers; }

    private:
        void DelayedInit();

        LogicConnections _connections;
        std::vector<Ref<IPolygonRenderer>> _renderers;
        Color _currentColor = kWhite;
        Ref<Object> _platform;
    };
};

}  // namespace Varkel
