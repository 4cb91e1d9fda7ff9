#pragma once

#include "level/runtime/base_component.h"
#include "platform/scene/behaviour.h"

namespace Varkel {
class Renderer;
}

namespace Varkel::Kolvark {

class LevelThemeAsset;

/// Dresses a renderer in materials of the theme that its level opens with.
class ThemeableObject : public Behaviour, public IComponentExtension {
    VARKEL_TYPE(ThemeableObject, Behaviour);

    /// For each of the renderer's materials, which of the theme's replaces it. Any further ones are emptied.
    std::vector<int> materialIndices;
    Ref<Renderer> ownRenderer;

    void Start(const BaseComponent::InitArgs& args) override;

private:
    void Dress(const LevelThemeAsset& theme) const;
};

}  // namespace Varkel::Kolvark
