#include "platform/render/render_settings.h"

#include "platform/reflect/describe.h"
#include "platform/scene/engine.h"

namespace Varkel {

VARKEL_FIELDS(Atmosphere, skybox, ambientSky, ambientGround, fogStart, fogEnd, shadowDistance);

void Atmosphere::OnEnable() {
    RenderSettings& current = Engine::Get<RenderSettings>();
    const Ref<Material> sky = skybox ? skybox : current.skybox;  // One that names no sky changes only the air.
    current = *this;
    current.skybox = sky;
}

}  // namespace Varkel
