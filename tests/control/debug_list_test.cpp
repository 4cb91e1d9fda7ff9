/*
 * Boots the game with the debug menu switched on by a remote value and checks its lists on the
 * screen. The corner tap opens the menu at once, with no code to type. CutRows compares the screen
 * rectangles of list and rows, so it must be asked after the layout has had some frames to settle;
 * the tests run a little time before each check for that.
 */
#include "control/debug/debug_menu.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"
#include "support/test_kolvark.h"
#include "support/test_screen.h"

namespace Varkel::Kolvark {
namespace {

/// The rows of the shown list that the edge of its window cuts, by name.
std::vector<std::string> CutRows() {
    std::vector<std::string> cut;
    for (ScrollView* list : Scene::FindAll<ScrollView>()) {
        // Lists of menus that are closed stay in the scene and have no say here.
        if (!list->GetSceneObject().ActiveInHierarchy()) continue;
        const Rect window = RectTransform::Of(*list).ScreenRect();
        const Transform& content = list->GetTransform().GetChild(0);
        for (int i = 0; i < content.ChildCount(); ++i) {
            const Transform& row = content.GetChild(i);
            if (!row.GetSceneObject().ActiveInHierarchy()) continue;
            const Rect rect = RectTransform::Of(row.GetSceneObject()).ScreenRect();
            // Half a pixel of slack takes up rounding. With a window from 100 to 500, a row from
            // 99.6 to 180 is inside, one from 60 to 100.4 is outside, and one from 60 to 140 is
            // neither and so is cut.
            const bool inside = rect.y >= window.y - 0.5f && rect.YMax() <= window.YMax() + 0.5f;
            const bool outside = rect.YMax() <= window.y + 0.5f || rect.y >= window.YMax() - 0.5f;
            if (!inside && !outside) cut.push_back(row.GetSceneObject().Name());
        }
    }
    return cut;
}

TEST(DebugLists, ShowOnlyWholeRowsUntilScrolled) {
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(540, 1260)}) {
        SCOPED_TRACE(size.y);
        TestKolvark game(
            TestKolvark::Options{.level = TestKolvark::kRealLevels, .remote = R"({ "debug_menu_enabled": 1 })"});
        TestScreen screen(size);
        game.RunSeconds(0.5f);
        // Y counts up from the bottom, so on the 960 high screen this is (4, 956), the top left
        // corner.
        game.finger.TapAt(Vector2(4, static_cast<float>(size.y) - 4));
        DebugMenu& menu = *Ref(Scene::FindFirst<DebugMenu>(Inactive::Include));
        ASSERT_TRUE(menu.mainDebugMenu->ActiveInHierarchy());
        game.RunSeconds(0.3f);
        EXPECT_THAT(CutRows(), testing::IsEmpty());
        screen.Draw();
        for (const Ref<Button>& entry : {menu.levelSelectMenuButton, menu.skinSelectMenuButton}) {
            // Calls the handler directly, so the entry need not be in view to be pressed.
            Ref(entry)->onClick();
            game.RunSeconds(0.3f);
            EXPECT_THAT(CutRows(), testing::IsEmpty());
            screen.Draw();
        }
    }
}

TEST(DebugLists, NameTheLevelBeingPlayedAndFollowTheNextOne) {
    TestKolvark game(TestKolvark::Options{.remote = R"({ "debug_menu_enabled": 1 })"});
    game.RunSeconds(0.5f);
    game.finger.TapAt(Vector2(4, static_cast<float>(Engine::Get<Screen>().Size().y) - 4));
    game.RunSeconds(0.3f);
    EXPECT_EQ(game.TextOf("Main/Panel/Playing"), "(1/40) level");
    // Level indices count from zero: index 2 is the third level, shown as 3 of 40.
    game.OpenLevel(LevelId::New(0, 2, 0));
    EXPECT_EQ(game.TextOf("Main/Panel/Playing"), "(3/40) level");
}

}  // namespace
}  // namespace Varkel::Kolvark
