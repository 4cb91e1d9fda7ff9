#pragma once

#include "platform/assets/asset.h"
#include "platform/math/color.h"

namespace Varkel {
class Cubemap;
class Material;
class SceneObject;
}  // namespace Varkel

namespace Varkel::Kolvark {

/// The look of a level: its sky, the scenery around it, and what its ground is made of.
class LevelThemeAsset : public Asset {
    VARKEL_TYPE(LevelThemeAsset, Asset);

    struct Skybox {
        VARKEL_RECORD(Skybox);

        Ref<Cubemap> cube;
        /// The colour of the sun under this sky.
        Color light = kWhite;
    };

    Skybox skybox;
    /// Skies that a level can fade to.
    std::vector<Skybox> auxSkyboxes;
    /// Optional.
    Ref<SceneObject> backgroundPrefab;
    /// What a `ThemeableObject` picks from.
    std::vector<Ref<Material>> materials;
};

}  // namespace Varkel::Kolvark
