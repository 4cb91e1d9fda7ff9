#pragma once

#include "control/themes/level_theme_asset.h"
#include "core/scheduling/routine_manager.h"
#include "level/runtime/component_definition.h"

namespace Varkel {
class ItemSet;
}

namespace Varkel::Kolvark {

/// Shows a level's theme: it owns the sky and the scenery. Every level has one; `Environment` tells it which theme.
class GeneralThemeComponent : public ComponentKind<GeneralThemeComponent> {
    VARKEL_TYPE(GeneralThemeComponent, ComponentDefinition);

    /// Lights with this tag take the sky's colour of light.
    static constexpr std::string_view kSunTag = "Sun";

    enum class UsageMode {
        LevelOrder,  ///< `themes` take turns level by level, unless the level has a `LevelThemeComponent`.
        ItemSet,     ///< The first content of the equipped item of `environmentItemSet`.
    };

    class Data : public BaseComponent {
        VARKEL_TYPE(Data, BaseComponent);

        UsageMode usageMode = UsageMode::ItemSet;
        std::vector<Ref<LevelThemeAsset>> themes;
        Ref<ItemSet> environmentItemSet;
        /// A sky material that mixes two cubemaps, and the level's own copy of it.
        Ref<Material> dualCubemap;
        Ref<Material> newSkybox;

        void Start(const InitArgs& args) override;
        void End() override;

        LevelThemeAsset* CurrentTheme() const { return _currentTheme.Get(); }
        void SetCurrentTheme(LevelThemeAsset* theme);
        SceneObject* BackgroundInstantiated() const;

        void ApplyTheme();
        void RestoreSkybox();
        /// Fades from the sky last faded to, over `time` seconds.
        void ChangeToAuxSkybox(int index, float time);

    private:
        void BeginSky(const LevelThemeAsset::Skybox& from, const LevelThemeAsset::Skybox& to);
        void MixSky(float amount);

        Ref<LevelThemeAsset> _currentTheme;
        Ref<SceneObject> _backgroundInstantiated;
        LevelThemeAsset::Skybox _skyFrom;
        LevelThemeAsset::Skybox _skyTo;
        RoutineManager::Routine _fade;
    };
};

}  // namespace Varkel::Kolvark
