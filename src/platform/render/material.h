#pragma once

#include "platform/render/material_properties.h"
#include "platform/render/shader.h"

namespace Varkel {

class ContentReader;
class Json;

/// Which faces are left out; also the values of "_Cull".
enum class CullMode { Off, Front, Back };
/// `Auto` is `Alpha` for a see-through colour and for sprite and decal shading, otherwise `Opaque`.
enum class BlendMode { Auto, Opaque, Alpha, Additive };

/// Everything that a material says.
struct MaterialData {
    /// Without one the material is lit.
    Ref<Shader> shader;
    /// "_Color". It multiplies the texture and the vertex colours.
    Color color = kWhite;
    /// "_EmissionColor". `glow` times this is added to the light.
    Color emission = kBlack;
    float glow = 0.12f;
    /// "_MainTex", read at uv * `tiling` + `offset`.
    Ref<Texture> texture;
    Vector2 tiling{1};
    Vector2 offset{0};
    /// Pixels with less alpha than this are left out.
    float cutoff = 0;

    /// The strength of the sun's highlight and of the light round the outline, each from 0 to 1.
    float gloss = 0.3f;
    float rim = 0.3f;

    /// Above 0, upward faces are chequered with `tileColor` in world squares this wide, and the rest is `sideColor`.
    float tileSize = 0;
    Color tileColor = kWhite;
    Color sideColor = kWhite;

    CullMode cull = CullMode::Back;
    BlendMode blend = BlendMode::Auto;
    /// Off, the material shows through whatever is in front of it. "_ZTest" is 4 for on and 8 for off.
    bool depthTest = true;

    /// The named values that have no field above.
    MaterialPropertyBlock properties;
};

/// How a surface is drawn. Changing it changes everything that shares it: see `Renderer::GetMaterial`.
class Material : public Asset, public MaterialData {
    VARKEL_TYPE(Material, Asset);

public:
    Material() = default;
    explicit Material(Shader& shader) { this->shader = shader; }
    /// Also the way to copy a material: `NewOwned<Material>(owner, other.Data())`.
    explicit Material(const MaterialData& data) : MaterialData(data) {}

    const MaterialData& Data() const { return *this; }
    Shading GetShading() const { return shader ? shader->shading : Shading::Lit; }

    /// By name, whether the value has a field or not. Unknown names read as zero.
    void SetColor(PropertyId property, Color value);
    void SetFloat(PropertyId property, float value);
    void SetInt(PropertyId property, int value) { SetFloat(property, static_cast<float>(value)); }
    void SetVector(PropertyId property, Vector4 value) { properties.SetVector(property, value); }
    void SetTexture(PropertyId property, Ref<Texture> value);
    Color GetColor(PropertyId property) const;
    float GetFloat(PropertyId property) const;
    Vector4 GetVector(PropertyId property) const { return properties.GetVector(property); }
    Texture* GetTexture(PropertyId property) const;

    void ReadContent(const Json& json, ContentReader& reader);

    /// Plain white, for a renderer that names no material.
    static Material& Default();

protected:
    void OnCloned(const Asset& original) override;
};

}  // namespace Varkel
