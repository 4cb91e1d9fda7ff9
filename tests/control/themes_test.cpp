/*
 * Plays four levels in a row and checks in each that the skybox, the background scenery and the
 * ground's first material match the current theme. Each round ends by winning and declining the
 * claim, which leads on to the next level.
 */
#include "control/themes/environment.h"
#include "control/themes/level_theme_asset.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

TEST(Themes, LevelsTakeTurnsAtTheSkyTheSceneryAndTheGroundsMaterials) {
    TestKolvark game(TestKolvark::kRealLevels);
    std::set<std::string> themes;
    for (int level = 0; level < 4; ++level) {
        game.RunFrames(3);
        GeneralThemeComponent::Data& themer = *Ref(Environment::GetForPlayer(game.Player()).Themer());
        const LevelThemeAsset& theme = *Ref(themer.CurrentTheme());
        themes.insert(theme.Name());
        EXPECT_EQ(Engine::Get<RenderSettings>().skybox.Get(), themer.newSkybox.Get());
        EXPECT_TRUE(themer.BackgroundInstantiated()) << theme.Name();
        // Ground objects without a renderer are passed over, so the count makes sure that the loop
        // has compared at least one.
        int dressed = 0;
        for (const SceneObject* ground : Scene::FindWithTag("Ground")) {
            if (const auto* renderer = ground->GetComponent<Renderer>()) {
                EXPECT_EQ(renderer->materials.at(0).Get(), theme.materials.at(0).Get()) << ground->Path();
                ++dressed;
            }
        }
        EXPECT_GT(dressed, 0);
        game.TapToPlay();
        game.Win();
        game.Tap("NoThanks");
    }
    // Four levels with three different themes: one theme has come round again.
    EXPECT_EQ(themes.size(), 3u);
}

}  // namespace
}  // namespace Varkel::Kolvark
