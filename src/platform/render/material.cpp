/*
 * Lets a material's values be reached by name as well as by field. The setters and getters for
 * colours, numbers and textures send the few names that have a field to that field and the rest to
 * the property block, so both ways agree on one value. ReadContent uses both, the fields first.
 */
#include "platform/render/material.h"

#include "platform/assets/content_reader.h"
#include "platform/render/texture.h"
#include "platform/scene/engine.h"

namespace Varkel {
namespace {

constexpr PropertyId kCullProperty = "_Cull";
constexpr PropertyId kDepthTestProperty = "_ZTest";
constexpr float kTestLessOrEqual = 4;
constexpr float kTestAlways = 8;

struct DefaultMaterial {
    Ref<Material> material;
};

}  // namespace

VARKEL_FIELDS(Material, shader, color, emission, glow, texture, tiling, offset, cutoff, gloss, rim, tileSize, tileColor,
              sideColor, cull, blend, depthTest);

void Material::SetColor(PropertyId property, Color value) {
    if (property == kColorProperty) {
        color = value;
    } else if (property == kEmissionProperty) {
        emission = value;
    } else {
        properties.SetColor(property, value);
    }
}

Color Material::GetColor(PropertyId property) const {
    return property == kColorProperty      ? color
           : property == kEmissionProperty ? emission
                                           : properties.GetColor(property);
}

void Material::SetFloat(PropertyId property, float value) {
    if (property == kCullProperty) {
        // Values out of range go to the nearest end: 7 becomes Back, -1 becomes Off.
        cull = static_cast<CullMode>(Clamp(ToInt(value), 0, 2));
    } else if (property == kDepthTestProperty) {
        // Tests other than 8 all count as on and read back as 4, so a 2 does not survive.
        depthTest = value != kTestAlways;
    } else {
        properties.SetFloat(property, value);
    }
}

float Material::GetFloat(PropertyId property) const {
    if (property == kCullProperty) return static_cast<float>(cull);
    if (property == kDepthTestProperty) return depthTest ? kTestLessOrEqual : kTestAlways;
    return properties.GetFloat(property);
}

void Material::SetTexture(PropertyId property, Ref<Texture> value) {
    if (property == kMainTextureProperty) {
        texture = value;
    } else {
        properties.SetTexture(property, value);
    }
}

Texture* Material::GetTexture(PropertyId property) const {
    return property == kMainTextureProperty ? texture.Get() : properties.GetTexture(property);
}

void Material::ReadContent(const Json& json, ContentReader& reader) {
    reader.ReadFields(json, *this, {"properties"});
    if (texture) {
        // The wrap belongs to the texture, so whatever else draws with it repeats too.
        texture->wrap = TextureWrap::Repeat;
        texture->Apply();
    }
    if (!json.Find("properties")) return;
    // The kind of value picks the setter: a number, an array for a vector, a string with "#" for a
    // colour, anything else for a texture. As SetFloat knows the fields' names, a "_Cull" of 0
    // here overrides the `cull` read above.
    for (const auto& [name, value] : json.At("properties").Members()) {
        if (value.IsNumber()) {
            SetFloat(name, value.AsFloat());
        } else if (value.IsArray()) {
            SetVector(name, reader.Read<Vector4>(value));
        } else if (value.IsString() && value.AsString().starts_with('#')) {
            SetColor(name, reader.Read<Color>(value));
        } else {
            SetTexture(name, reader.Read<Ref<Texture>>(value));
        }
    }
}

Material& Material::Default() {
    Ref<Material>& material = Engine::Get<DefaultMaterial>().material;
    if (!material) material = New<Material>();
    return *material;
}

void Material::OnCloned(const Asset& original) {
    // Copied by hand, since `properties` is not in the VARKEL_FIELDS list.
    properties = static_cast<const Material&>(original).properties;
}

}  // namespace Varkel
