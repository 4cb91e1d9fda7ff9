#pragma once

#include <string>

#include "level/runtime/component_definition.h"
#include "visuals/presentation/text_mesh_visual.h"

namespace Varkel {

/// A text in the world, made from a text template. Any input sets the text: a string, or none for empty.
class TextMeshComponent : public ComponentKind<TextMeshComponent> {
    VARKEL_TYPE(TextMeshComponent, ComponentDefinition);

public:
    class Data : public BaseComponent, public IRotationOwner {
        VARKEL_TYPE(Data, BaseComponent);

    public:
        std::string text;
        Ref<TextMeshVisual> textMeshRes;
        Vector3 scale = kOne;
        Color color = kWhite;

        void Start(const InitArgs& args) override;
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        Quaternion Rotation() const override { return _rotation; }
        void SetRotation(Quaternion rotation) override { _rotation = rotation; }

        /// Gives the copy the stored text, scale and colour.
        void UpdateVisuals(TextMeshVisual& visual) const;
        TextMeshVisual* Instance() const { return _instance.Get(); }

    private:
        Quaternion _rotation = kIdentity;
        Ref<TextMeshVisual> _instance;
    };
};

}  // namespace Varkel
