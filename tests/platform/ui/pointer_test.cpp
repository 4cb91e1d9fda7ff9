/*
 * Drives a simulated finger and typed text through menus, world canvases and debug widgets, and
 * checks which of them react. Most tests show a menu, attach a counter or a Recorder, move the
 * finger in window pixels and compare what was heard. CanTap asks whether a named element could be
 * hit without pressing it, and is held against the outcome of real taps. Changes to objects need a
 * frame before the next press can see them.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/debug/debug_gui.h"
#include "platform/ui/debug/log_viewer.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_raycaster.h"
#include "platform/ui/pointer/pointer_router.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/label.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/toggle.h"
#include "support/near.h"
#include "support/test_menu.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

// The middle of the window of 540 by 960 pixels, where an element without a position lies.
constexpr Vector2 kMiddle{270, 480};

class Pointers : public MenuTest {
protected:
    void CountClicks(Button& button) {
        button.onClick.Add([this] { ++clicks; });
    }

    int clicks = 0;
};

// Writes each pointer call down as a word, so a test can compare the whole sequence, order
// included.
class Recorder : public Component, public IPointerPressHandler, public IDragHandler {
public:
    void OnPointerDown(PointerEvent& event) override {
        // The choice has to be made at the press, before a movement is judged against the
        // threshold.
        event.useDragThreshold = useThreshold;
        held = event.shared_from_this();
        heard += "down ";
    }
    void OnPointerUp(PointerEvent&) override { heard += "up "; }
    void OnBeginDrag(PointerEvent&) override { heard += "begin "; }
    void OnDrag(PointerEvent& event) override { heard += fmt::format("{} ", event.delta.x); }
    void OnEndDrag(PointerEvent&) override { heard += "end "; }

    bool useThreshold = true;
    // Shares ownership of the event, so the test can read its position between calls.
    std::shared_ptr<PointerEvent> held;
    std::string heard;
};

TEST_F(Pointers, AClickNeedsBothEndsOnTheButtonAndIsHeardEvenIfItHidesIt) {
    Show(R"("B": { "extends": "templates/ui/go_button" })");
    CountClicks(Get<Button>("B"));
    // Leaving the button, entering it from outside, and a press that is cancelled before the
    // finger lifts must each count as no click.
    finger.Drag(kMiddle, {270, 100});
    finger.Drag({270, 100}, kMiddle);
    finger.Down(kMiddle);
    Engine::Get<Input>().ReleaseEverything();
    finger.Up();
    EXPECT_EQ(clicks, 0);

    Ref<AudioSource> sound;
    Engine::Get<AudioSystem>().Started.Add([&](AudioSource& source) { sound = source; });
    // Added after the counter: hiding the menu during the click must cut off neither the count nor
    // the sound.
    Get<Button>("B").onClick.Add([&] { root->SetActive(false); });
    // Stopped game time must not hold back the click or its sound.
    Time::SetScale(0);
    // Moves 60 pixels but stays on the button, which still makes a click.
    finger.Drag(kMiddle, {330, 480});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(sound->IsPlaying());
}

TEST_F(Pointers, WhatCanBePressedIsExactlyWhatATapClicks) {
    const auto cover = [&](std::string_view rest) {
        engine.Spawn(fmt::format(R"({{ "extends": "templates/ui/canvas", {} }})", rest));
    };
    // The changes look their objects up by name when they run, because each case builds the menu
    // anew.
    const struct {
        const char* what;
        std::function<void()> change;
        bool pressable;
    } cases[] = {
        {"as it is", [] {}, true},
        {"locked", [&] { Get<Button>("B").interactable = false; }, false},
        {"in a locked group", [&] { root->GetComponent<CanvasGroup>()->interactable = false; }, false},
        {"in a group that lets through", [&] { root->GetComponent<CanvasGroup>()->blocksRaycasts = false; }, false},
        {"raycaster off", [&] { root->GetComponent<PointerRaycaster>()->SetEnabled(false); }, false},
        {"canvas off", [&] { root->GetComponent<Canvas>()->SetEnabled(false); }, false},
        {"masked",
         [&] {
             // The button keeps its size, but the mask around it leaves nothing visible to press.
             Get<RectTransform>("Mask").SetSizeDelta({0, 0});
         },
         false},
        {"scaled to nothing", [&] { Get<Transform>("B").SetLocalScale(kZero); }, false},
        {"under a decoration", [&] { cover(R"("image": {})"); }, true},
        {"over a lower dimmer",
         [&] { cover(R"("image": { "raycastTarget": true }, "canvas": { "sortingOrder": 1 })"); }, true},
        {"under a later dimmer", [&] { cover(R"("image": { "raycastTarget": true })"); }, false},
    };
    for (const auto& [what, change, pressable] : cases) {
        // Starts afresh, or the locks and covers of earlier cases would still be in force.
        engine.Restart();
        Show(R"("Mask": { "rect": {}, "mask": {}, "children": { "B": { "rect": {}, "button": {} } } })");
        clicks = 0;
        CountClicks(Get<Button>("B"));
        change();
        engine.RunFrame();
        EXPECT_EQ(TestPointer::CanTap("Mask/B"), pressable) << what;
        finger.TapAt(kMiddle);
        // The flag compares as 1 or 0, so a pressable button must be clicked exactly once.
        EXPECT_EQ(clicks, pressable) << what;
    }
}

TEST_F(Pointers, ADragBeginsAtTheThresholdAndEndsOnThePressedObjectEvenOnceHidden) {
    Show(R"("Pad": { "rect": {} })");
    auto& pad = Get<Transform>("Pad").GetSceneObject().AddComponent<Recorder>();
    finger.Down(kMiddle);
    finger.MoveBy({4, 0});
    // Four pixels stay below the threshold: the position follows, but no drag has begun.
    EXPECT_EQ(pad.held->position, Vector2(274, 480));
    finger.MoveBy({200, 0});
    finger.Up();
    // The drag reports the last step of 200, not the 204 since the press. The release is heard
    // before the end of the drag.
    EXPECT_EQ(std::exchange(pad.heard, ""), "down begin 200 up end ");

    pad.useThreshold = false;
    finger.Down(kMiddle);
    finger.MoveBy({1, 0});
    root->SetActive(false);
    finger.MoveBy({2, 0});
    finger.Up();
    // Without the threshold a single pixel begins the drag. Once hidden, the pad misses the step
    // of 2 but still hears both endings, so it is not left in the middle of a drag.
    EXPECT_EQ(pad.heard, "down begin 1 up end ");
}

TEST_F(Pointers, AWorldCanvasIsHitThroughTheCamera) {
    auto& camera = engine.Spawn<Camera>(R"({ "position": [0, 0, -10], "components": { "Camera": {} } })");
    CountClicks(*engine
                     .Spawn(R"({ "canvas": { "mode": "World" }, "rect": {}, "position": [2, 3, 0],
        "scale": [0.01, 0.01, 0.01], "children": { "B": { "rect": {}, "button": {} } } })")
                     .GetComponentInChildren<Button>());
    // The button is 100 * 0.01 = 1 unit wide around x = 2, so its edge lies at 2.5: 2.6 misses and
    // 2.4 hits.
    finger.TapAt(ToVector2(camera.WorldToScreenPoint({2.6f, 3, 0})));
    EXPECT_EQ(clicks, 0);
    finger.TapAt(ToVector2(camera.WorldToScreenPoint({2.4f, 3, 0})));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, ScrollingAListClicksNothingAndStopsAtItsEnd) {
    Show(R"("List": { "extends": "templates/ui/scroll_view", "children": {
        "Content/First": { "rect": { "size": [0, 900] }, "button": {} }, "Content/Last": { "rect": {}, "button": {} } } })");
    CountClicks(Get<Button>("First"));
    EXPECT_FALSE(TestPointer::CanTap("Last"));
    // Press and release both happen over the list, but the list takes the movement as a drag and
    // no click follows.
    finger.Drag(kMiddle, kMiddle + Vector2(30, 100), 5);
    EXPECT_EQ(clicks, 0);
    // The finger covers 100 pixels, or 200 units; the list glides on after the release and must
    // stop at 1060 - 800 = 260.
    engine.RunSeconds(1);
    // 1060 of rows and padding in a view of 800.
    EXPECT_THAT(Get<RectTransform>("Content").AnchoredPosition(), IsNear2({0, 260}));
    EXPECT_TRUE(TestPointer::CanTap("Last"));
}

TEST_F(Pointers, AToggleGroupKeepsOneOnAndCodeRaisesTheEventToo) {
    Show(R"("Group": { "row": {}, "components": { "ToggleGroup": {} }, "children": {
        "A": { "extends": "templates/ui/toggle" }, "B": { "extends": "templates/ui/toggle" } } })");
    std::vector<std::string> changes;
    for (const char* name : {"A", "B"}) {
        // The name is captured by value, since the loop variable changes before the events come.
        Get<Toggle>(name).onValueChanged.Add([&, name](bool on) { changes.push_back(fmt::format("{} {}", name, on)); });
    }
    Get<Toggle>("A").SetOn(true);
    finger.Tap("B");
    finger.Tap("B");
    // The old toggle goes off before the new one reports that it is on. The second tap on B
    // changes nothing, because the group does not let its last one be turned off.
    EXPECT_THAT(changes, ElementsAre("A true", "A false", "B true"));
    EXPECT_TRUE(Get<Toggle>("B").onLook->ActiveSelf() && !Get<Toggle>("A").onLook->ActiveSelf());
}

TEST_F(Pointers, TheFieldAndTheDropDownTakeWhatIsEntered) {
    root = engine.Spawn("samples/ui/settings");
    engine.RunFrame();
    const auto type = [&](const char* text) {
        // A frame after each text makes sure it is handled before the next tap moves the focus.
        Engine::Get<Input>().Type(text);
        engine.RunFrame();
    };
    type("lost");
    finger.Tap("Name");
    type("é\b\b7");
    finger.Tap("Choice");
    type("lost");
    // Text typed before the field is tapped, and after the tap on the drop-down, must not reach
    // it.
    EXPECT_EQ(Get<InputField>("Name").text, "17");

    finger.Tap("Item");
    EXPECT_EQ(Get<Dropdown>("Choice").SelectedText(), "Hard");
    EXPECT_EQ(Get<Label>("Choice").text, "Hard");
    // Choosing an item closes the list, so the item can no longer be hit.
    EXPECT_FALSE(TestPointer::CanTap("Item"));
}

TEST_F(Pointers, DebugWidgetsTakeTapsAndTypingAheadOfTheMenus) {
    // Fills the whole menu, so a tap that gets past the debug widgets would be counted.
    Show(R"("B": { "rect": { "margin": 0 }, "button": {} })");
    CountClicks(Get<Button>("B"));
    int presses = 0;
    std::string number;
    Engine::Get<DebugGui>().onGui.Add([&](DebugGui& gui) {
        // Runs again for each drawing of the widgets, so the sum also shows that one tap is
        // reported once.
        presses += gui.Button({10, 10, 200, 80}, "Forward");
        gui.TextField({10, 120, 200, 80}, number);
    });
    engine.RunFrames(2);
    // Debug rectangles are measured from the top and the finger from the bottom: 960 - 910 = 50
    // lies within the button's 10 to 90, and 960 - 800 = 160 within the field.
    finger.TapAt({100, 910});
    finger.TapAt({100, 800});
    Engine::Get<Input>().Type("42");
    engine.RunFrame();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(number, "42");
    EXPECT_EQ(clicks, 0);
    finger.TapAt(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, TheLogViewerCollectsWhileHiddenAndClosesByItsButton) {
    auto& viewer = engine.Spawn<LogViewer>(R"({ "active": false, "components": { "LogViewer": {} } })");
    // Called by hand because the object is inactive; it must be listening before the warning is
    // logged.
    viewer.Initialize();
    Log::Warning("100% %s");
    viewer.GetSceneObject().SetActive(true);
    viewer.Show();
    engine.RunFrames(2);
    // The percent signs must come through as they are, not be taken for a format.
    EXPECT_EQ(viewer.Lines().at(0).message, "100% %s");
    finger.TapAt({30, 935});
    EXPECT_FALSE(viewer.IsShown());
}

}  // namespace
}  // namespace Varkel
