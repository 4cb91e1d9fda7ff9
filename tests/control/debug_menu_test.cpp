/*
 * Plays the real levels and works the debug menu as a tester would, from opening it to each of its
 * entries. Presses in the corners and on the keypad go through the finger, while entries that may
 * be scrolled out of view are pressed through their handlers. The gesture needs a game that has
 * run for a moment, and entries that change the level need a wait for the menu that follows. The
 * steps of a test build on each other: coins, level and unlocked state carry over from one to the
 * next.
 */
#include "control/debug/debug_menu.h"
#include "control/debug/debug_item_select_menus.h"
#include "control/debug/debug_level_select_menu.h"
#include "control/debug/fps_test.h"
#include "control/debug/override_remote_variables_menu.h"
#include "control/themes/environment.h"
#include "flow/items/item_set.h"
#include "flow/menus/base_menu.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/game_over_menu.h"
#include "flow/menus/level_start_menu.h"
#include "platform/render/material.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/services/local_ads.h"
#include "platform/ui/debug/log_viewer.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/toggle.h"
#include "support/test_kolvark.h"

namespace Varkel::Kolvark {
namespace {

struct DebugMenuTest : testing::Test {
    // Looked up on each call, since a restart of the game puts another menu in the place of the
    // old one. The closed menu must be found as well, hence the inactive objects.
    DebugMenu& Menu() const { return *Ref(Scene::FindFirst<DebugMenu>(Inactive::Include)); }
    bool IsOpen() const { return Menu().mainDebugMenu->ActiveInHierarchy(); }

    /// A press in a corner of the screen, in pixels from its bottom left.
    void PressCorner(bool left) {
        // Four pixels in from the edges: on a screen of 540 by 960 that is (4, 956) on the left
        // and (536, 956) on the right.
        const Vector2 screen(Engine::Get<Screen>().Size());
        game.finger.TapAt({left ? 4.f : screen.x - 4, screen.y - 4});
    }

    void OpenWithTheCode() {
        // Needs a lock that is still shut. On an open one the first corner press would bring up
        // the menu and the rest would land on it.
        for (int press = 0; press < 4; ++press) PressCorner(true);
        PressCorner(false);
        for (const char* key : {"Key5", "Key1", "Key7", "Key0", "Key4", "Key6"}) game.Tap(key);
        ASSERT_TRUE(IsOpen());
    }

    static void Press(const Ref<Button>& button) { Ref(button)->onClick(); }

    LevelId Playing() const { return game.Flow().LastOpenedId(); }

    TestKolvark game{TestKolvark::kRealLevels};
};

TEST_F(DebugMenuTest, OpensByTheGestureAndTheCodeAndLaterByOneCornerPress) {
    game.RunSeconds(0.5f);
    PressCorner(true);
    EXPECT_FALSE(IsOpen());
    PressCorner(false);  // Too early: the gesture starts again.
    EXPECT_FALSE(Menu().passwordScreen->ActiveInHierarchy());
    // The early press on the right has thrown away the one on the left, so all four are made
    // again.
    for (int press = 0; press < 4; ++press) PressCorner(true);
    PressCorner(false);
    ASSERT_TRUE(Menu().passwordScreen->ActiveInHierarchy());
    // Three digits neither open the menu nor close the keypad, which is left by its own button.
    for (const char* key : {"Key1", "Key2", "Key3"}) game.Tap(key);
    EXPECT_FALSE(IsOpen());
    game.Tap("Keypad/Panel/Close");
    EXPECT_FALSE(Menu().passwordScreen->ActiveInHierarchy());

    // The digits left over from the closed keypad must not count: the whole gesture and the whole
    // code work from the start.
    OpenWithTheCode();
    EXPECT_EQ(game.Events("debug_panel_opened").size(), 1u);
    game.Tap("Main/Panel/Close");
    EXPECT_FALSE(IsOpen());

    // The way in outlives the restart: the left corner now opens the menu at once, while the right
    // one alone does nothing.
    game.Restart();
    game.RunSeconds(0.5f);
    PressCorner(false);
    EXPECT_FALSE(IsOpen());
    PressCorner(true);
    EXPECT_TRUE(IsOpen());
}

TEST_F(DebugMenuTest, ItsLevelEntriesMoveThroughTheLevels) {
    game.RunSeconds(0.5f);
    OpenWithTheCode();
    game.Tap("Content/Next");
    game.AwaitMenu<LevelStartMenu>();
    // Levels count from zero here, so the step from the first level leads to 1.
    EXPECT_EQ(Playing().Level(), 1);
    EXPECT_FALSE(IsOpen());

    PressCorner(true);
    // The number is a step and not a target: 3 levels on from 1 is 4.
    Menu().increaseLevelInput->SetText("3");
    game.Tap("Jump/Go");
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(Playing().Level(), 4);

    PressCorner(true);
    game.Tap("Content/Previous");
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(Playing().Level(), 3);

    // The entry that ends the level is tried in a level being played, so the start menu is left
    // first.
    game.TapToPlay();
    PressCorner(true);
    game.Tap("Content/End");
    game.AwaitMenu<GameOverMenu>();

    PressCorner(true);
    Press(Menu().levelSelectMenuButton);
    // The list may fill over several frames, and element 5 can be pressed only when at least six
    // are there.
    ASSERT_TRUE(game.RunUntil([&] { return Menu().levelSelectMenu->elements.Count() >= 6; }));
    game.RunFrames(2);
    Menu().levelSelectMenu->elements[5].mainButton->onClick();
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(Playing().Level(), 5);
    // A level picked from the list also becomes the next one to play, so the progress moves with
    // it.
    EXPECT_EQ(game.Progress().NextLevelToPlay().Level(), 5);
}

TEST_F(DebugMenuTest, ItsOtherEntriesDoWhatTheySay) {
    game.TapToPlay();
    OpenWithTheCode();
    // Kept as the base for the sums below: the entry adds 1000, and the finished ad adds 20 more,
    // twice the score of 10 set before it.
    const float coins = game.Progress().TotalScore();
    game.Tap("Content/Coins");
    EXPECT_EQ(game.Progress().TotalScore(), coins + 1000);

    game.Player().SetScore(10);
    // The outcome must be scripted before the press that shows the ad.
    Engine::Get<LocalAds>().Script(LocalAds::Outcome::Finish);
    Press(Menu().showRewardedAdButton);
    game.RunSeconds(1);
    EXPECT_EQ(game.Progress().TotalScore(), coins + 1020);

    Menu().dontShowAdsToggle->SetOn(true);
    EXPECT_TRUE(game.Progress().GetBool("debug_menu_dont_show_ads"));
    // The toggle is both stored in the progress and passed to the ad manager, and switching it off
    // must undo the latter.
    EXPECT_FALSE(game.Context().GetAdManager().canShowRewarded);
    Menu().dontShowAdsToggle->SetOn(false);
    EXPECT_TRUE(game.Context().GetAdManager().canShowRewarded);

    Menu().hideUIToggle->SetOn(true);
    // The search leaves out inactive objects, so a hidden HUD is not found though it still exists.
    EXPECT_FALSE(Scene::FindFirst<GameHud>());
    Menu().hideUIToggle->SetOn(false);
    EXPECT_TRUE(Scene::FindFirst<GameHud>());

    Press(Menu().closeBackgroundButton);
    const auto* themer = Environment::GetForPlayer(game.Player()).Themer();
    EXPECT_FALSE(Ref(themer->BackgroundInstantiated())->ActiveInHierarchy());
    Press(Menu().greenSkyboxButton);
    EXPECT_EQ(Engine::Get<RenderSettings>().skybox->Name(), "green_sky");

    Press(Menu().skinSelectMenuButton);
    DebugSkinSelectMenu& skins = *Menu().skinSelectMenu;
    ASSERT_GT(skins.elements.Count(), 2);
    skins.elements[2].secondaryButton->onClick();
    // The tag of a row is the index of its item. Equipping it also disables the row, as the skin
    // in use can't be chosen again.
    EXPECT_EQ(game.Progress().GetItemSet(*skins.itemSet).EquippedItem(), skins.elements[2].tag);
    EXPECT_EQ(skins.elements[2].CurrentState(), ListElement::State::Disabled);
    skins.backButton->onClick();

    Press(Menu().attachmentSelectMenuButton);
    DebugAttachmentSelectMenu& weapons = *Menu().attachmentSelectMenu;
    ASSERT_GT(weapons.elements.Count(), 0);
    const int weapon = weapons.elements[0].tag;
    // Read before the press, as the player may hold some already; the press must add exactly one.
    const int held = game.Progress().GetQuantityItemSet(*weapons.itemSet)[weapon];
    weapons.elements[0].secondaryButton->onClick();
    EXPECT_EQ(game.Progress().GetQuantityItemSet(*weapons.itemSet)[weapon], held + 1);
    weapons.backButton->onClick();

    Press(Menu().performanceTestButton);
    EXPECT_GT(Menu().fpsTestMenu->itemParent->Children().size(), 2u);
    Press(Menu().fpsTestMenu->fpsHideShowButton);
    // The frame rate display hangs on the context's own object, so it is looked for there and not
    // in the menu.
    EXPECT_TRUE(game.Context().GetComponent<FpsTest::FpsShow>());
    Press(Menu().fpsTestMenu->closeButton);

    Press(Menu().overrideRemoteVariablesButton);
    EXPECT_TRUE(Menu().overrideRemoteVariablesMenu->GetSceneObject().ActiveInHierarchy());
    Press(Menu().overrideRemoteVariablesMenu->closeButton);

    Press(Menu().showLogMenuButton);
    EXPECT_TRUE(Menu().reporter->IsShown());
    EXPECT_FALSE(Menu().reporter->Lines().empty());

    // The handler is called straight inside the check, so that the exception arrives here.
    EXPECT_THROW(Menu().forceCrashButton->onClick(), InvalidOperationError);

    Press(Menu().resetProgressButton);
    // The score falls to zero in the running game, with no restart needed.
    EXPECT_EQ(game.Progress().TotalScore(), 0);
    game.Restart();
    game.RunSeconds(0.5f);
    PressCorner(true);
    EXPECT_TRUE(IsOpen());  // The reset keeps the way in.
}

}  // namespace
}  // namespace Varkel::Kolvark
