/*
 * Keeps the level's sky and scenery in step with the current theme. `Start` registers with the
 * environment and puts a private copy of the sky material into the render settings. Resets and
 * fades alike go through `BeginSky`, which sets the two ends, and `MixSky`, which blends the
 * material and the sun's colour by the same amount.
 */
#include "control/themes/general_theme_component.h"

#include "control/themes/environment.h"
#include "flow/items/item_set.h"
#include "level/runtime/level_player.h"
#include "platform/reflect/describe.h"
#include "platform/render/cubemap.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene.h"

namespace Varkel::Kolvark {

VARKEL_FIELDS(GeneralThemeComponent);
VARKEL_DESCRIBE(GeneralThemeComponent::Data) {
    type.Field("UsageMode", &Self::usageMode);
    VARKEL_STORE(themes, environmentItemSet, dualCubemap);
}

void GeneralThemeComponent::Data::Start(const InitArgs&) {
    Environment::GetForPlayer(Player()).Register(*this);
    // A copy, because mixing writes textures and an amount into the material, and the shared one
    // must keep its own.
    newSkybox = NewOwned<Material>(*this, dualCubemap->Data());
    Engine::Get<RenderSettings>().skybox = newSkybox;
}

void GeneralThemeComponent::Data::End() {
    // Has to come before the destroy: it stops a running fade and writes to `newSkybox`.
    RestoreSkybox();
    newSkybox->Destroy();
    Engine::Get<RenderSettings>().skybox = dualCubemap;
}

SceneObject* GeneralThemeComponent::Data::BackgroundInstantiated() const {
    return _backgroundInstantiated.Get();
}

void GeneralThemeComponent::Data::SetCurrentTheme(LevelThemeAsset* theme) {
    _currentTheme = theme;
    ApplyTheme();
}

void GeneralThemeComponent::Data::ApplyTheme() {
    // A null theme leaves the sky and scenery of the last one showing.
    if (!_currentTheme) return;
    RestoreSkybox();
    if (_backgroundInstantiated) _backgroundInstantiated->Destroy();
    const Ref<SceneObject> scenery = _currentTheme->backgroundPrefab;
    _backgroundInstantiated = scenery ? &Instantiate(*scenery, &Player().GetTransform()) : nullptr;
}

void GeneralThemeComponent::Data::RestoreSkybox() {
    // Both ends are the same sky, so any amount shows it unmixed.
    if (_currentTheme) BeginSky(_currentTheme->skybox, _currentTheme->skybox);
}

void GeneralThemeComponent::Data::ChangeToAuxSkybox(int index, float time) {
    // An index out of range throws here, before the running fade is touched.
    BeginSky(_skyTo, _currentTheme->auxSkyboxes.at(index));
    _fade =
        Player().GetFixedRoutineManager().DoRoutine([this](float progress) { MixSky(progress); }, std::max(time, 0.f),
                                                    [this](bool completed) {
                                                        // Lands on exactly 1, whatever progress the last
                                                        // step had.
                                                        if (completed) MixSky(1);
                                                    });
}

void GeneralThemeComponent::Data::BeginSky(const LevelThemeAsset::Skybox& from, const LevelThemeAsset::Skybox& to) {
    _fade.Stop();
    // Must precede the next assignment: in a fade `from` refers to `_skyTo` itself, which that
    // line overwrites.
    _skyFrom = from;
    _skyTo = to;
    newSkybox->SetTexture("Skybox_1", _skyFrom.cube);
    newSkybox->SetTexture("Skybox_2", _skyTo.cube);
    MixSky(0);
}

void GeneralThemeComponent::Data::MixSky(float amount) {
    newSkybox->SetFloat("Mix_Amount", amount);
    for (const SceneObject* sun : Scene::FindWithTag(kSunTag)) {
        // Halfway from a red of 1 to a red of 0.4, the sun gets 0.7.
        if (auto* light = sun->GetComponent<Light>()) light->color = Lerp(_skyFrom.light, _skyTo.light, amount);
    }
}

}  // namespace Varkel::Kolvark
