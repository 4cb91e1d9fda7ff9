/*
 * Keeps a light in the list that Graphics lights its pictures from for as long as it is enabled.
 */
#include "platform/render/light.h"

#include "platform/reflect/describe.h"
#include "platform/render/graphics.h"

namespace Varkel {

VARKEL_FIELDS(Light, type, color, intensity, bounceIntensity, range, spotAngle, shadows, renderMode);

void Light::OnEnable() {
    Engine::Get<Graphics>()._lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Engine::Get<Graphics>()._lights, this);
}

}  // namespace Varkel
