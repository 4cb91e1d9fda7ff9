/*
 * Turns a stored light record into a live lamp and then lets logic inputs drive that lamp. Start
 * creates a child object under the given parent, and UpdateRenderer copies the record onto its
 * light. Inputs write straight to the lamp and leave the record alone, so a later UpdateRenderer
 * puts the stored values back over them. Inputs need Start to have run, because it fills in the
 * lamp reference.
 */
#include "visuals/presentation/light_component.h"

#include "platform/reflect/describe.h"
#include "platform/scene/scene_object.h"

namespace Varkel {

VARKEL_COMPONENT(LightComponent, _connections, _parent, color, type, intensity, indirectMultiplier, shadows, range,
                 spotAngle, renderMode, enabled);

namespace {

constexpr float kMinSpotAngle = 1;
constexpr float kMaxSpotAngle = 180;

// Auto and any stored number outside the enum both end up as Auto.
LightRenderMode ToEngine(LightComponent::Data::RenderMode mode) {
    switch (mode) {
        case LightComponent::Data::RenderMode::Important: return LightRenderMode::ForcePixel;
        case LightComponent::Data::RenderMode::NotImportant: return LightRenderMode::ForceVertex;
        default: return LightRenderMode::Auto;
    }
}

}  // namespace

void LightComponent::Data::Start(const InitArgs& args) {
    _renderer = CreateRenderer(*args.parentTr);
}

LightComponent::Data::LightRenderer LightComponent::Data::CreateRenderer(Transform& parent) {
    SceneObject& object = SceneObject::Create(Rename(), &parent);
    object.GetTransform().SetLocalPosition(position);
    LightRenderer renderer{object.GetTransform(), object.AddComponent<Light>()};
    UpdateRenderer(renderer);
    return renderer;
}

// Works on the renderer passed in, since CreateRenderer calls it before `_renderer` is assigned.
void LightComponent::Data::UpdateRenderer(LightRenderer& renderer) const {
    Light& light = *renderer.light;
    light.type = type;
    if (type == LightType::Point) light.range = range;
    if (type == LightType::Spot) {
        // The default angle of 0 becomes 1 here; the record keeps its 0.
        light.spotAngle = Clamp(spotAngle, kMinSpotAngle, kMaxSpotAngle);
        light.range = range;
    }
    light.renderMode = ToEngine(renderMode);
    // The name depends only on the colour, so it is formatted again only when that differs.
    if (light.color != color) {
        light.color = color;
        light.GetSceneObject().SetName(Rename());
    }
    light.intensity = intensity;
    light.bounceIntensity = indirectMultiplier;
    light.shadows = shadows;
    light.SetEnabled(enabled);
}

std::string LightComponent::Data::Rename() const {
    // Eight bits a channel: red 255, green 128, blue 0 and alpha 255 end in "FF8000FF".
    const Color32 c = ToColor32(color);
    return fmt::format("Light | Color: {:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

Value LightComponent::Data::HandleInput(ILogicComponent*, int index, const Value& input) {
    switch (index) {
        case kEnable: _renderer.light->SetEnabled(true); break;
        case kDisable: _renderer.light->SetEnabled(false); break;
        case kSetColor: _renderer.light->color = input.AsColor(); break;
        case kSetIntensity: _renderer.light->intensity = input.AsFloat(); break;
        default: break;
    }
    return {};
}

}  // namespace Varkel
