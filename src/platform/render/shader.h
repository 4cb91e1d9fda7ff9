#pragma once

#include <string_view>

#include "platform/assets/asset.h"

namespace Varkel {

enum class Shading {
    /// Sun, lamps, shadows, gloss, rim and fog.
    Lit,
    /// Only sun and ambient light, worked out at the vertices.
    Basic,
    Unlit,
    /// Unlit, transparent and seen from both sides.
    Sprite,
    /// Paints "_MainTex" round "_CurrentLocation" along "_Right" and "_Up", on faces turned towards up x right.
    /// "_Size" is its width and height.
    Decal,
    /// A `Decal` whose "_Size" is measured from the middle.
    Projector,
    /// Blends the cubemaps "Skybox_1" and "Skybox_2" by "Mix_Amount".
    Sky,
};

/// A way of drawing a material. There is one for each `Shading`, under shaders/.
class Shader : public Asset {
    VARKEL_TYPE(Shader, Asset);

public:
    Shading shading = Shading::Lit;

    /// By path, or "Sprites/Default" for the sprite shader.
    static Shader* Find(std::string_view name);
    static Shader& Of(Shading shading);
};

}  // namespace Varkel
