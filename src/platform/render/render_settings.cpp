#include "platform/render/render_settings.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {

VARKEL_FIELDS(Atmosphere, skybox, ambientSky, ambientGround, fogStart, fogEnd, shadowDistance);

void Atmosphere::OnEnable() {
    Engine::Get<RenderSettings>() = *this;
}

}  // namespace Varkel
