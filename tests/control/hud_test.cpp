/*
 * Checks what stands on the screen around the play: the HUD's enemy count and key row, the start
 * menu's shop button and level bar, a mask that reveals a picture, and the overlay that leaves a
 * hole around one button. Most tests put the game in a state, let it run and read labels, images
 * or rectangles back from the scene. The HUD and its extensions are looked up again where a level
 * is opened, and the timed tests add up their run times, so a changed wait shifts all the checks
 * after it.
 */
#include "control/menus/focus_button_tutorial.h"
#include "control/menus/hud/buttons_extension.h"
#include "control/menus/hud/generic_hud_extension.h"
#include "control/menus/hud/progression_bar.h"
#include "control/menus/level_end/progression_rect_mask.h"
#include "flow/items/item_set.h"
#include "flow/market/base_market_menu.h"
#include "flow/menus/game_hud.h"
#include "flow/menus/level_start_menu.h"
#include "meta/chests/chest_key.h"
#include "meta/chests/chest_progress.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/label.h"
#include "support/test_kolvark.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

constexpr const char* kTwoEnemies = R"({
    "a": { "template": "templates/characters/enemy", "position": [-4, 0, 24] },
    "b": { "template": "templates/characters/enemy", "position": [4, 0, 24] } })";

// Fails when the path finds nothing, so a renamed child can't pass as a hidden one. A shown child
// under a hidden parent counts as hidden.
bool Shown(const Transform& root, std::string_view path) {
    return Ref(root.Find(path))->GetSceneObject().ActiveInHierarchy();
}

GameHud& Hud(const TestKolvark& game) {
    return *Ref(MenuReference::Cast<GameHud>(game.Flow().gameHud.Instance()));
}

TEST(Hud, CountsTheEnemiesDownAndReportsARestart) {
    TestKolvark game(kTwoEnemies);
    game.TapToPlay();
    EXPECT_EQ(game.TextOf("Enemies/Count"), "0/2");
    // Stands in for a defeated enemy: the count follows the challenge number of the player, with
    // the two enemies of the level as the total.
    game.Player().SetLevelChallenge(1);
    game.RunSeconds(0.1f);
    EXPECT_EQ(game.TextOf("Enemies/Count"), "1/2");

    game.Tap("Restart");
    game.AwaitMenu<LevelStartMenu>();
    EXPECT_EQ(game.Events("Level_Restart").size(), 1u);
    game.TapToPlay();
    // The restarted level begins its count at zero again.
    EXPECT_EQ(game.TextOf("Enemies/Count"), "0/2");
}

struct KeyRowTest : testing::Test {
    /// Keys from the third level on, at most three, held as the health upgrades of the real game.
    void AddChests() {
        SceneObject& object = game.Context().GetSceneObject();
        ChestProgress& chests = object.AddComponent<ChestProgress>();
        chests.keyItemSet = Assets::Load<ItemSet>("items/upgrades");
        chests.startLevelIndex = 2;
        chests.remote_menuMode.clear();
        // Comes last, as the fields set above must be in place when the component starts.
        chests.Init(game.Context());
    }

    const GenericHudExtension::ChestModule& Keys() const {
        return Ref(Hud(game).GetExtension<GenericHudExtension>())->chestModule;
    }
    std::vector<int> KeyStates() const {
        std::vector<int> states;
        // One number per slot of the row, 0 for a missing key and 1 for a held one, from left to
        // right.
        for (int i = 0; i < Keys().items.Count(); ++i) states.push_back(Keys().items[i].CurrentState());
        return states;
    }
    bool Playing(const char* state) const {
        return Keys().animator->CurrentState().IsName(AnimatorId(std::string_view(state)));
    }
    void CollectKey() const { ChestKey::KeyManager::GetKeyManager(game.Player()).KeyCollected(); }

    TestKolvark game;
};

TEST_F(KeyRowTest, ShowsFromTheFirstLevelWithKeysAndSlidesInForAWhileAtEachKey) {
    AddChests();
    // Index 1 is the second level, one before the first with keys.
    game.OpenLevel(LevelId::New(0, 1, 0));
    game.TapToPlay();
    EXPECT_FALSE(Shown(Hud(game).GetTransform(), "Keys/Row"));

    game.OpenLevel(LevelId::New(0, 2, 0));
    game.TapToPlay();
    EXPECT_TRUE(Shown(Hud(game).GetTransform(), "Keys/Row"));
    // The row starts with three empty slots and at rest; it slides in only with a key.
    EXPECT_EQ(KeyStates(), (std::vector{0, 0, 0}));
    EXPECT_TRUE(Playing("keys_initial"));

    CollectKey();
    game.RunSeconds(1);
    EXPECT_EQ(KeyStates(), (std::vector{1, 0, 0}));
    EXPECT_TRUE(Playing("keys_enter"));
    CollectKey();  // The row stays two seconds from the last key.
    // 2.5 seconds after the first key but only 1.5 after the second. Had the second not begun the
    // wait anew, the row would have left at 2.
    game.RunSeconds(1.5f);
    EXPECT_TRUE(Playing("keys_enter"));
    CollectKey();
    // A fourth key must neither add a slot nor break the three filled ones.
    CollectKey();  // Beyond the most that can be held.
    // The last keys came at 2.5 seconds, so the row leaves at 4.5; the check falls at 4.7.
    game.RunSeconds(2.2f);
    EXPECT_EQ(KeyStates(), (std::vector{1, 1, 1}));
    EXPECT_TRUE(Playing("keys_exit"));
}

TEST(StartMenu, OffersTheSkinMarketFromTheFourthStandardLevel) {
    struct Case {
        int levelNumber;
        const char* level;
        bool offered;
    };
    // Level 3 lies just before the limit and level 4 on it, and 9 shows that the offer stays. The
    // last case has the right number but a bonus level, which gets no shop.
    const Case cases[] = {
        {3, "{}", false},
        {4, "{}", true},
        {9, "{}", true},
        {4, R"({ "game": { "levelType": "Bonus" }, "timer": { "kind": "BonusTimer", "time": 10 } })", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.levelNumber);
        // Each case boots a game of its own, so an opened market does not reach the next one.
        TestKolvark game(TestKolvark::Options{.level = test.level, .levelNumber = test.levelNumber});
        auto& start = game.AwaitMenu<LevelStartMenu>();
        const ButtonsExtension& buttons = *Ref(start.GetExtension<ButtonsExtension>());
        // The group stays in the scene when it is not offered: it is made transparent and deaf to
        // taps, so both are checked.
        EXPECT_EQ(buttons.marketButtonsGroup->alpha, test.offered ? 1 : 0);
        EXPECT_EQ(buttons.marketButtonsGroup->interactable, test.offered);
        if (!test.offered) continue;
        game.Tap("Shop");  // Takes the press from the tap to play, and opens the market.
        EXPECT_TRUE(game.Top<BaseMarketMenu>());
    }
}

struct ProgressionBarTest : testing::Test {
    static std::vector<std::string> Row(const ProgressionBar& bar, const char* image) {
        std::vector<std::string> row;
        for (int i = 0; i < bar.slots.Count(); ++i) {
            // Asks for the image's own switch, whatever its parents do, so "Passed/Last" is read
            // by itself even under a hidden "Passed".
            row.push_back(bar.slots[i].GetTransform().Find(image)->GetSceneObject().ActiveSelf() ? "x" : ".");
        }
        return row;
    }
    static std::vector<std::string> Numbers(const ProgressionBar& bar) {
        std::vector<std::string> numbers;
        for (int i = 0; i < bar.slots.Count(); ++i) numbers.push_back(Ref(bar.slots[i].TryGetText(0))->text);
        return numbers;
    }
    static ProgressionBar& Bar(TestKolvark& game) {
        // Waits for the start menu first, and so gives the bar as it stands for the level now
        // open. Ask again after opening another.
        return *Ref(game.AwaitMenu<LevelStartMenu>().GetExtension<ProgressionBar>());
    }
};

TEST_F(ProgressionBarTest, ShowsTheBlockOfSixLevelsWithTheCurrentAndThePassedOnes) {
    using V = std::vector<std::string>;
    // Blocks begin at 1, 7, 13 and so on: for level 14, 13 / 6 gives 2 whole blocks before it, so
    // this one begins at 2 * 6 + 1 = 13.
    TestKolvark game(TestKolvark::Options{.levelNumber = 14});
    const ProgressionBar& bar = Bar(game);
    EXPECT_EQ(Numbers(bar), (V{"13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(Row(bar, "Current"), (V{".", "x", ".", ".", ".", "."}));
    EXPECT_EQ(Row(bar, "Passed"), (V{"x", ".", ".", ".", ".", "."}));
    EXPECT_EQ(Row(bar, "Passed/Last"), (V{"x", ".", ".", ".", ".", "."}));
    EXPECT_EQ(Row(bar, "Spare"), (V(6, ".")));

    // Index 12 is level 13, the first of the same block: the numbers stay, and no slot before it
    // is left to mark as passed.
    game.OpenLevel(LevelId::New(0, 12, 0));
    EXPECT_EQ(Numbers(Bar(game)), (V{"13", "14", "15", "16", "17", "18"}));
    EXPECT_EQ(Row(Bar(game), "Current"), (V{"x", ".", ".", ".", ".", "."}));
    EXPECT_EQ(Row(Bar(game), "Passed"), (V(6, ".")));
}

TEST_F(ProgressionBarTest, MarksTheStationThatEachRealLevelBringsAndWaitsForItsRemoteStartLevel) {
    using V = std::vector<std::string>;
    {
        // This game ends with its block, before the next one boots.
        TestKolvark game(TestKolvark::kRealLevels);
        const ProgressionBar& bar = Bar(game);
        EXPECT_TRUE(bar.GetSceneObject().ActiveSelf());
        EXPECT_EQ(Row(bar, "Station"), (V{".", ".", "x", ".", ".", "x"}));  // The first station is no unlock.
        EXPECT_EQ(Ref(bar.slots[2].images[ProgressionBar::kFatality])->sprite->Name(), "lava_pool_round");
    }
    // The bar begins at level 3 by the remote value, so it is off in level 2 and comes with the
    // next one.
    TestKolvark game(TestKolvark::Options{
        .level = TestKolvark::kRealLevels, .levelNumber = 2, .remote = R"({ "fatality_progression_start_level": 3 })"});
    EXPECT_FALSE(Bar(game).GetSceneObject().ActiveSelf());
    game.OpenLevel(LevelId::New(0, 2, 0));
    EXPECT_TRUE(Bar(game).GetSceneObject().ActiveSelf());
}

TEST(ProgressMask, RevealsFromTheBottomAndRaisesItsEventsAtTheTarget) {
    TestKolvark game;
    // The mask stands under the HUD only to have a canvas above it; its size of 200 by 400 gives
    // the paddings below.
    SceneObject& object = SceneObject::Create("Mask", &Hud(game).GetTransform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta({200, 400});
    ProgressionRectMask& mask = object.AddComponent<ProgressionRectMask>();
    mask.rectMask = object.AddComponent<RectMask>();
    int ends = 0, completes = 0;
    mask.onAnimationEnd.Add(&mask, [&] { ++ends; });
    mask.onComplete.Add(&mask, [&] { ++completes; });

    mask.Animate(0.5f, 1);
    game.RunSeconds(0.1f);
    // The padding is the hidden part of the height: at a progress of 0.25 it would be 300 of 400,
    // and at 1 nothing is hidden.
    EXPECT_NEAR(mask.rectMask->padding.w, 400 * (1 - mask.Progress()), 0.01);
    EXPECT_EQ(mask.rectMask->padding.x, 0);
    // 1.9 seconds in all, just before the end; the 0.2 after it step over the end at about 2
    // seconds, where both events come once.
    game.RunSeconds(1.8f);
    EXPECT_EQ(ends, 0);
    game.RunSeconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(mask.rectMask->padding.w, 0, 0.01);

    // Turns the mask to the other axis: from here the padding on x changes and that of the height
    // stays 0.
    mask.maskFactor = {-1, 0};
    mask.Animate(0.2f, 0.6f);
    game.RunSeconds(2);
    EXPECT_EQ(ends, 2);
    // Stopping at 0.6 raises the end but not the completion, which belongs to the full picture.
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(mask.rectMask->padding.x, 80, 0.01);  // From the right: 40% of 200 still hidden on the left side.
    EXPECT_EQ(mask.rectMask->padding.w, 0);
}

struct FocusOverlayTest : testing::Test {
    FocusOverlayTest() {
        // The members are built before this body runs, so the game is up when the template is
        // loaded. The tutorial makes its canvas from it in Initialize.
        tutorial.tutorialCanvas = Assets::Load<FocusButtonTutorialCanvas>("templates/game/parts/focus_overlay");
        tutorial.panelColor = Color(0, 0, 0, 0.7f);
    }
    RectTransform& Panel(const char* name) const {
        // The canvas exists only while the tutorial is on, so the panel is looked up on each call
        // and must not be asked for after DisableTutorial.
        return RectTransform::Of(*Ref(Scene::FindFirst<FocusButtonTutorialCanvas>())->GetTransform().Find(name));
    }
    /// A button of this size in the middle of the start menu.
    RectTransform& Button(Vector2 size, float angle) {
        SceneObject& object = SceneObject::Create("Target", &game.AwaitMenu<LevelStartMenu>().GetTransform());
        RectTransform& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        object.GetTransform().SetLocalRotation(Euler(0, 0, angle));
        // Gives the layout some frames to place the new button before its rectangle is used.
        game.RunSeconds(0.1f);
        return rect;
    }

    TestKolvark game;
    TestScreen screen{{540, 960}};
    FocusButtonTutorial tutorial;
};

TEST_F(FocusOverlayTest, LeavesAHoleOfTheButtonsSizeAndTurnsWithIt) {
    tutorial.Initialize(Button({300, 200}, 0));
    ASSERT_TRUE(tutorial.Enabled());
    const Vector2 left = Panel("leftPanel").Size(), right = Panel("rightPanel").Size();
    // Equal side panels mean that the hole is in the middle, as the button is.
    EXPECT_NEAR(left.x, right.x, 0.5);
    // The side panels are as high as the button; the panels above and below cover the rest.
    EXPECT_NEAR(left.y, 200, 0.5);
    // From the inner edge of the left panel to that of the right, with positions taken at the
    // panels' centres. For panels 120 wide at -210 and 210 it is (210 - 60) - (-210 + 60) = 300.
    const float gap =
        Panel("rightPanel").AnchoredPosition().x - right.x / 2 - (Panel("leftPanel").AnchoredPosition().x + left.x / 2);
    EXPECT_NEAR(gap, 300, 0.5);
    // The same in height: the lower edge of the top panel less the upper edge of the bottom one.
    const float hole = Panel("topPanel").AnchoredPosition().y - Panel("topPanel").Size().y / 2 -
                       (Panel("bottomPanel").AnchoredPosition().y + Panel("bottomPanel").Size().y / 2);
    EXPECT_NEAR(hole, 200, 0.5);
    EXPECT_EQ(&Ref(Scene::FindFirst<FocusButtonTutorialCanvas>())->GetTransform().GetChild(0),
              &Panel("topPanel").GetTransform());  // Behind the pointing finger.
    EXPECT_EQ(Ref(Scene::FindFirst<FocusButtonTutorialCanvas>()->canvas)->planeDistance,
              Ref(FocusButtonTutorial::FindCanvas(Panel("topPanel")))->planeDistance);

    // Switching it off takes the whole canvas out of the scene, so the next Initialize has to make
    // one again.
    tutorial.DisableTutorial();
    game.RunSeconds(0.1f);
    EXPECT_FALSE(tutorial.Enabled());
    EXPECT_FALSE(Scene::FindFirst<FocusButtonTutorialCanvas>());

    // The same size, so only the turn differs from the first case.
    tutorial.Initialize(Button({300, 200}, 30));
    game.RunSeconds(0.1f);
    screen.Draw();
    const Vector3 angles = EulerAngles(Panel("rightPanel").GetTransform().LocalRotation());
    EXPECT_NEAR(angles.z, 30, 0.1);
    // Unturned, the right panel lies straight to the right of the middle, at angle 0. Turned by 30
    // degrees, a centre 210 away moves to about (182, 105), whose direction is again 30.
    const Vector2 offset = Panel("rightPanel").AnchoredPosition() - Vector2(0);
    EXPECT_NEAR(glm::degrees(std::atan2(offset.y, offset.x)), 30, 0.5);  // Turned about the button in the middle.
}

}  // namespace
}  // namespace Varkel::Kolvark
