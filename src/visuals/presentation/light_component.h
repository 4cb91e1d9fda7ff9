#pragma once

#include <string>

#include "level/runtime/component_definition.h"
#include "platform/render/light.h"

namespace Varkel {

/// A lamp of the level, which logic links can switch, tint and dim.
class LightComponent : public ComponentKind<LightComponent> {
    VARKEL_TYPE(LightComponent, ComponentDefinition);

public:
    /// `kSetColor` takes a colour, `kSetIntensity` a float.
    enum Input { kEnable, kDisable, kSetColor, kSetIntensity };

    class Data : public BaseComponent, public IChild {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        /// Numbered as stored: 1 forces per-pixel lighting, 2 per-vertex.
        enum class RenderMode { Auto, Important, NotImportant };

        /// The object and lamp that the start made.
        struct LightRenderer {
            Ref<Transform> transform;
            Ref<Light> light;
        };

        Color color = kWhite;
        LightType type = LightType::Point;
        float intensity = 1;
        /// The bounce intensity.
        float indirectMultiplier = 1;
        LightShadows shadows = LightShadows::None;
        float range = 10;
        /// Degrees; a spot light keeps it within 1 to 180.
        float spotAngle = 0;
        RenderMode renderMode = RenderMode::Auto;
        bool enabled = true;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections* Connections() override { return &_connections; }
        ElementReference Parent() const override { return _parent; }
        void SetParent(ElementReference parent) override { _parent = parent; }

        LightRenderer CreateRenderer(Transform& parent);
        /// Gives the lamp this record's settings, and its object a name that shows the stored colour.
        void UpdateRenderer(LightRenderer& renderer) const;
        /// "Light | Color: " and the colour as RRGGBBAA.
        std::string Rename() const;

        const LightRenderer& Renderer() const { return _renderer; }

    private:
        LogicConnections _connections;
        LightRenderer _renderer;
        ElementReference _parent;
    };
};

}  // namespace Varkel
