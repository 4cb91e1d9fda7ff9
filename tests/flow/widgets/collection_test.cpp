/*
 * Exercises the widgets that show a changing number of elements: collections, tabs and scrolled
 * pages, with the items and labels inside them. Layouts come from short JSON descriptions, code or
 * a simulated finger changes the widgets, and the result is often read from the order and
 * visibility of the children. Changes that need layout or an animator are looked at after a frame
 * has run. Plain collections hide the elements they do not need, while the page collection removes
 * its spare pages.
 */
#include <gmock/gmock.h>

#include "flow/widgets/text_reference.h"
#include "flow/widgets/ui_item.h"
#include "flow/widgets/ui_page_collection.h"
#include "flow/widgets/ui_page_tabs.h"
#include "flow/widgets/ui_tab_collection.h"
#include "platform/animation/animator.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/label.h"
#include "support/near.h"
#include "support/test_menu.h"

namespace Varkel {
namespace {

using testing::ElementsAre;
using Collections = MenuTest;

/// The names of an object's children in order, with a minus before the hidden ones.
std::string Children(const Transform& parent) {
    // A hidden Row followed by a shown 0 gives " -Row 0". ActiveSelf is the object's own flag, so
    // a hidden parent makes no difference here.
    std::string names;
    for (const Transform* child : parent.Children()) {
        names += (child->GetSceneObject().ActiveSelf() ? " " : " -") + child->GetSceneObject().Name();
    }
    return names;
}

TEST_F(Collections, ElementsAreHiddenAndReusedRatherThanMadeAgain) {
    Show(R"("List": { "children": { "Row": { "rect": {} } } })");
    UICollection<RectTransform> rows;
    rows.itemRes = Get<RectTransform>("Row");
    rows.SetCount(3);
    for (int i = 0; i < 3; ++i) rows[i].GetSceneObject().SetName(std::to_string(i));
    rows.SetCount(1);
    EXPECT_EQ(Children(Get<Transform>("List")), " -Row 0 -1 -2");

    rows.SetCount(3);
    // The removed element is hidden and returned, and those after it move down by one, so 1 is now
    // at index 0.
    EXPECT_EQ(&rows.RemoveElement(0), &Get<RectTransform>("0"));
    EXPECT_EQ(&rows[0], &Get<RectTransform>("1"));
    // Two elements are left, so 2 is out of range although a hidden third object still exists.
    EXPECT_THROW(rows.RemoveElement(2), IndexOutOfRangeError);
    EXPECT_THROW(rows.RemoveElement(-1), IndexOutOfRangeError);
    EXPECT_EQ(rows.Count(), 2);
    rows.ReverseOrder();
    EXPECT_EQ(Children(Get<Transform>("List")), " -0 2 -Row 1");
}

TEST_F(Collections, AddingAKindTakesAHiddenElementOfItOrCopiesOne) {
    Show(R"("List": { "children": { "A": { "rect": {} }, "B": { "rect": {} } } })");
    UICollection<RectTransform> rows;
    rows.predefinedItems = {Get<RectTransform>("A"), Get<RectTransform>("B")};
    rows.SetCount(0);
    // The first element of a kind is the predefined object itself, moved before the hidden ones.
    EXPECT_EQ(&rows.AddElement(1), rows.predefinedItems[1].Get());
    EXPECT_EQ(Children(Get<Transform>("List")), " B -A");
    // No hidden B is left, so this one is a copy; the A below is still hidden and is shown again
    // instead.
    rows.AddElement(1);
    rows.AddElement(0);
    EXPECT_EQ(Children(Get<Transform>("List")), " B B A");
    // No itemRes is set and two kinds are predefined, so a fourth element has nothing to be made
    // from.
    EXPECT_THROW(rows.SetCount(4), IndexOutOfRangeError);
}

TEST_F(Collections, AnItemPlaysTheLastStateAskedForOnceItsAnimatorIsReady) {
    Show(
        R"("Item": { "active": false, "button": {}, "text": "x", "animator": { "states": { "c": {}, "a": {}, "b": {} } },
        "components": { "UIItem": { "animator": ".", "states": ["a", "b", "c"], "buttons": ["."], "texts": ["."] } } })");
    auto& item = Get<UIItem>("Item");
    // Copied before any state is asked for, it starts in state 0, which is a: indices follow the
    // item's own list a, b, c and not the animator's order c, a, b.
    auto& fresh = Instantiate(item, &root->GetTransform());
    item.SetState(2);
    // Both requests come while the item is inactive; the later one, 1, is what plays after it
    // wakes.
    item.SetState(1);
    fresh.GetSceneObject().SetActive(true);
    item.GetSceneObject().SetActive(true);
    engine.RunFrame();
    EXPECT_TRUE(item.animator->CurrentState().IsName("b"));
    EXPECT_TRUE(fresh.animator->CurrentState().IsName("a"));
    item.SetState(2);
    EXPECT_TRUE(item.animator->CurrentState().IsName("c"));
    EXPECT_THROW(item.SetState(3), IndexOutOfRangeError);
    EXPECT_TRUE(item.TryGetText(0) && !item.TryGetText(5) && !item.TryGetStyledText(0));

    const UIItem* clicked = nullptr;
    // The copy lies over the item and takes the tap. Its button names the copy as the sender, not
    // the item it came from.
    fresh.buttons[0].OnClick.Add([&](UIItem& sender, int) { clicked = &sender; });
    finger.Tap("Item");
    EXPECT_EQ(clicked, &fresh);
}

TEST_F(Collections, ATextReferenceWritesItsLabelsOnlyOnAChange) {
    Show(R"("A": { "text": "old" }, "B": { "text": "old" })");
    TextReference text;
    text.texts = {Get<Label>("A")};
    text.styledTexts = {Get<Label>("B")};
    text.SetText("");
    EXPECT_EQ(Get<Label>("A").text + Get<Label>("B").text, "");
    Get<Label>("A").text = "edited";
    // The text is the same as before, so the label is not touched and an edit made elsewhere
    // stays.
    text.SetText("");
    EXPECT_EQ(Get<Label>("A").text, "edited");
}

TEST_F(Collections, ATabShowsItsPanelAlone) {
    Show(R"("Tabs": { "row": {}, "children": { "Tab": { "extends": "templates/ui/page_dot" } } },
            "Panels": { "children": { "Panel": { "rect": {} } }, "components": {
              "UITabCollection": { "tabs": { "itemRes": "../Tabs/Tab" }, "contents": { "itemRes": "Panel" } } } })");
    auto& tabs = Get<UITabCollection>("Panels");
    // The second round begins with the third tab chosen and shows that SetCount goes back to the
    // first. The leading -Panel is the template.
    for (int round = 0; round < 2; ++round) {
        tabs.SetCount(3);
        engine.RunFrame();
        EXPECT_EQ(Children(tabs.GetTransform()), " -Panel Panel -Panel -Panel");
        finger.Tap(tabs.Tabs()[2]);
        EXPECT_EQ(Children(tabs.GetTransform()), " -Panel -Panel -Panel Panel");
        EXPECT_TRUE(tabs.Tabs()[2].CurrentState() == 1 && tabs.Tabs()[0].CurrentState() == 0);
    }
    tabs.SetCount(0);
    EXPECT_EQ(Children(tabs.GetTransform()), " -Panel -Panel -Panel -Panel");
}

class Pages : public MenuTest {
protected:
    Pages() {
        Show(R"("Pages": { "rect": { "size": [1000, 1000] },
                  "components": { "UIPageCollection": { "leftButton": "../Left", "rightButton": "../Right", "pageResources": ["A", "B"] } },
                  "children": { "A": { "rect": { "size": [800, 800] } }, "B": { "rect": { "size": [600, 800] } } } },
                "Left": { "rect": { "anchor": "Left", "position": [50, 700] }, "button": {} },
                "Right": { "rect": { "anchor": "Right", "position": [-50, 700] }, "button": {} },
                "Dots": { "rect": { "position": [0, -700] }, "row": {},
                  "components": { "UIPageTabs": { "pageCollection": "../Pages", "tabs": { "itemRes": "Dot" } } },
                  "children": { "Dot": { "extends": "templates/ui/page_dot" } } })");
        // Game time stands still, so the scrolling in these tests has to run on unscaled time.
        Time::SetScale(0);
        pages = Get<UIPageCollection>("Pages");
        pages->SetPageCount(5);
        engine.RunFrame();
    }

    std::vector<int> TabStates() const {
        std::vector<int> states;
        const auto& tabs = Get<UIPageTabs>("Dots").tabs;
        for (int i = 0; i < tabs.Count(); ++i) states.push_back(tabs[i].CurrentState());
        return states;
    }

    Ref<UIPageCollection> pages;
};

TEST_F(Pages, TemplatesRepeatAndNeighboursLieJustOutside) {
    EXPECT_EQ(Children(pages->GetTransform()), " -A -B A B A B A");
    pages->SetCurrentPage(2);
    // Half the 1000 wide view plus half the 600 wide B is 800. Page 4 is an 800 wide A two places
    // on, at twice 500 + 400.
    EXPECT_THAT(pages->GetPage<RectTransform>(1)->AnchoredPosition(), IsNear2({-800, 0}));
    EXPECT_THAT(pages->GetPage<RectTransform>(4)->AnchoredPosition(), IsNear2({1800, 0}));
    pages->SetPageCount(2);
    engine.RunFrame();
    EXPECT_EQ(Children(pages->GetTransform()), " -A -B A B");
}

TEST_F(Pages, AReleaseSnapsToTheNearestPageUnlessItIsAFling) {
    // 135 pixels are a quarter of a page.
    const std::tuple<float, bool, int> cases[] = {{1.15f, false, 1}, {1.15f, true, 2}, {1.35f, false, 2}, {4, true, 4}};
    // The drag adds 0.25: 1.15 ends at 1.40 and falls back to 1, or goes on to 2 with a fling, and
    // 1.35 ends at 1.60 and goes to 2. From 4 the drag passes the last page and comes back to it.
    for (const auto& [start, fling, page] : cases) {
        pages->SetProgress(start);
        finger.Down({400, 480});
        for (int step = 0; step < 5; ++step) finger.MoveBy({-27, 0});
        EXPECT_NEAR(pages->CurrentProgress(), start + 0.25f, 1e-3f);
        // Holding the finger still lets the speed of the drag die away, so the release is no
        // fling.
        if (!fling) engine.RunSeconds(2);
        finger.Up();
        engine.RunSeconds(0.35f);
        EXPECT_EQ(pages->CurrentProgress(), page) << start;
    }
    pages->SetProgress(2.5f);
    // A half goes to the even page: 2.5 to 2, and 3.5 to 4.
    EXPECT_EQ(pages->CurrentPage(), 2);
    pages->SetProgress(3.5f);
    EXPECT_EQ(pages->CurrentPage(), 4);
}

TEST_F(Pages, ButtonsAndTabsScrollAndTheChangeIsToldHalfWay) {
    std::vector<float> changedAt;
    pages->currentPageChanged.Add(
        [&](UIPageCollection& sender, int, int) { changedAt.push_back(sender.CurrentProgress()); });
    EXPECT_FALSE(TestPointer::CanTap("Left"));
    finger.Tap("Right");
    engine.RunSeconds(0.35f);
    // The change is told once, just past the middle, between 0.49 and 0.61 of the way from page 0
    // to page 1.
    EXPECT_THAT(changedAt, ElementsAre(testing::FloatNear(0.55f, 0.06f)));
    EXPECT_THAT(TabStates(), ElementsAre(0, 1, 0, 0, 0));

    finger.Tap(Get<UIPageTabs>("Dots").tabs[4]);
    engine.RunSeconds(0.35f);
    EXPECT_EQ(pages->CurrentProgress(), 4);
    EXPECT_FALSE(TestPointer::CanTap("Right"));
}

TEST_F(Pages, TabsFollowThePageCountDownToNoneAndBack) {
    pages->SetCurrentPage(2);
    // With two pages, page 2 is gone and the last one is marked instead. With four it is chosen
    // again, so the page asked for outlasts the smaller counts.
    const std::pair<int, std::vector<int>> steps[] = {{3, {0, 0, 1}}, {2, {0, 1}}, {0, {}}, {4, {0, 0, 1, 0}}};
    for (const auto& [count, states] : steps) {
        pages->SetPageCount(count);
        engine.RunFrame();
        EXPECT_EQ(TabStates(), states);
        root->SetActive(false);
        root->SetActive(true);
        engine.RunFrame();
        EXPECT_EQ(TabStates(), states);
    }
}

}  // namespace
}  // namespace Varkel
