/*
 * Pins down which transitions a MenuStack accepts and in what order it reports them. Three
 * animated menus write their open, close and focus events to one shared log, and the end callback
 * passed to a transition adds its own entry, so a test compares a single sequence. Tests push or
 * pop, run the engine for the animation time and then read the log, the menu states or the stack.
 * The last test covers a sub-menu that follows the state of its parent.
 */
#include "flow/menus/menu_stack.h"

#include "flow/menus/sub_menu_manager.h"
#include "platform/ui/pointer/pointer_raycaster.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = BaseMenu::State;

constexpr const char* kAnimated = "templates/menus/loading";

class MenuStackTest : public testing::Test {
protected:
    // Stopping scaled time makes the tests depend on menus that animate without it, as in a paused
    // game.
    MenuStackTest() { Time::SetScale(0); }

    BaseMenu& Make(const std::string& name) {
        BaseMenu& menu = engine.Spawn<BaseMenu>(kAnimated);
        menu.onOpen.Add([this, name](BaseMenu&) { log.push_back(name + " opened"); });
        menu.onClose.Add([this, name](BaseMenu&) { log.push_back(name + " closing"); });
        menu.onFocusChange.Add([this, name](bool focused) { log.push_back(name + (focused ? " focus" : " blur")); });
        return menu;
    }

    // Pushes without animation, then runs a frame because the opened events arrive at its end, and
    // clears the log so that a test starts with settled menus.
    void Stack(std::initializer_list<BaseMenu*> menus) {
        for (BaseMenu* menu : menus) stack.PushMenu(*menu, {}, false);
        engine.RunFrame();
        log.clear();
    }

    // The order of these members matters: Make uses engine and log, so both come before the menus.
    // Being declared before engine, log also outlives it while the menus are torn down.
    std::vector<std::string> log;
    const std::function<void()> end = [this] { log.push_back("end"); };
    TestEngine engine;
    MenuStack& stack = engine.Add<MenuStack>();
    BaseMenu& a = Make("a");
    BaseMenu& b = Make("b");
    BaseMenu& c = Make("c");
};

TEST_F(MenuStackTest, OnlyAnOpenTopTakesTapsOrCanBeCoveredOrPopped) {
    Stack({&a});
    ASSERT_TRUE(stack.PushMenu(b, end));
    EXPECT_FALSE(a.raycaster->Enabled() || b.raycaster->Enabled());
    // While b is still opening, all four calls are refused, even the pop of b itself.
    EXPECT_FALSE(stack.PushMenu(c) || stack.PopMenuControlled(b) || stack.PopUntil(nullptr) || stack.ReplaceTopMenu(c));

    engine.RunSeconds(0.5f);
    EXPECT_TRUE(b.raycaster->Enabled());
    // The menu to pop must be on top, and a is covered by b.
    EXPECT_FALSE(stack.PopMenuControlled(a));
    ASSERT_TRUE(stack.PopMenuControlled(b, end));
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(a.raycaster->Enabled());
    EXPECT_FALSE(b.Active());
    // The covered menu loses focus when the push starts, and end runs before the new menu reports
    // that it is open. On the way back, a has its focus again before end runs.
    EXPECT_THAT(log, ElementsAre("a blur", "end", "b opened", "b focus", "b closing", "b blur", "a focus", "end"));
}

TEST_F(MenuStackTest, AnImmediateOpenIsAnnouncedAtTheEndOfTheFrameAndAnImmediateCloseNever) {
    stack.PushMenu(a, end, false);
    // Without animation, end runs inside the call itself, but the opening is announced later in
    // the frame.
    EXPECT_THAT(log, ElementsAre("end"));
    engine.RunFrame();
    stack.PopMenuControlled(a, end, false);
    // The immediate pop adds end alone, with no closing or blur entry for a.
    EXPECT_THAT(log, ElementsAre("end", "a opened", "a focus", "end"));
    EXPECT_FALSE(stack.PopUntil(nullptr));
}

TEST_F(MenuStackTest, AMenuClosedByTheEndOfItsPushIsNotToldOfItsOpeningAfterItsClose) {
    struct Case {
        const char* name;
        BaseMenu* menu;
        bool pushAnimated;
        bool popAnimated;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"a", &a, true, true, {"a closing", "a blur"}},
        {"b", &b, true, false, {}},
        {"c", &c, false, true, {"c closing", "c blur"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        BaseMenu& menu = *test.menu;
        // The pop is started from the end callback of the push, between the end of the transition
        // and the announcement of the opening. The callback holds references to locals of this
        // loop, so it has to run within the second below.
        stack.PushMenu(
            menu, [&] { stack.PopMenuControlled(menu, end, test.popAnimated); }, test.pushAnimated);
        engine.RunSeconds(1);
        std::vector<std::string> expected = test.expected;
        expected.push_back("end");
        EXPECT_THAT(log, testing::ElementsAreArray(expected));
        EXPECT_EQ(menu.CurrentState(), State::Closed);
        EXPECT_THAT(stack.Menus(), IsEmpty());
    }
}

TEST_F(MenuStackTest, PoppingUntilAnimatesAllButTheFirstAndEndsOnce) {
    Stack({&a, &b, &c});
    stack.PopUntil(&a, end, false);
    engine.RunSeconds(1);
    // The flag applies to the first menu popped: c goes at once and without an entry, while b is
    // animated. Here end comes before the focus of a.
    EXPECT_THAT(log, ElementsAre("b closing", "b blur", "end", "a focus"));
}

TEST_F(MenuStackTest, PoppingUntilEndsEvenWithAMenuPushedTwiceOrATargetThatIsNotThere) {
    Stack({&a, &b, &b});
    // The target is not in the stack, so it is emptied, including both entries of b, and end still
    // comes.
    stack.PopUntil(&c, end);
    engine.RunSeconds(1);
    EXPECT_EQ(log.back(), "end");
    EXPECT_THAT(stack.Menus(), IsEmpty());
}

TEST_F(MenuStackTest, ReplacingEndsAfterThePushAndAnEndMayStartTheNextTransition) {
    Stack({&a});
    // The stack must already be free again when end runs, otherwise the push of c would be
    // refused.
    stack.ReplaceTopMenu(b, [&] { stack.PushMenu(c, end); });
    engine.RunSeconds(1);
    EXPECT_THAT(stack.Menus(), ElementsAre(Ref(b), Ref(c)));
    EXPECT_EQ(std::ranges::count(log, "end"), 1);
}

TEST_F(MenuStackTest, ASubMenuFollowsItsParentAndTheLatestWish) {
    SubMenuManager<BaseMenu> sub(Assets::Load<BaseMenu>(kAnimated), a);
    sub.SetEnabled(true);
    // The wish is kept while the parent is closed and takes effect once a is open.
    EXPECT_EQ(sub.Menu().CurrentState(), State::Closed);
    Stack({&a});
    EXPECT_EQ(sub.Menu().CurrentState(), State::Opening);

    sub.SetEnabled(false);
    ASSERT_TRUE(engine.RunUntil([&] { return sub.Menu().CurrentState() == State::Closing; }));
    // Reversing the wish while the sub-menu is closing must not get lost: it opens again without
    // another call.
    sub.SetEnabled(true);
    engine.RunSeconds(1);
    EXPECT_EQ(sub.Menu().CurrentState(), State::Open);
    stack.PopMenuControlled(a);
    EXPECT_EQ(sub.Menu().CurrentState(), State::Closing);
}

}  // namespace
}  // namespace Varkel
