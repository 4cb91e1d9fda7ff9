/*
 * Tests touch controls with a simulated finger and layout behaviours with small scenes. A control
 * takes the pointer that goes down on it, follows that one until it lifts or the control is
 * disabled, and turns its position or movement into a value. Fingers move in pixels while
 * positions are checked in layout units, two to a pixel. Values and edges change with the frames,
 * so the number of frames a finger action takes is part of what is expected.
 */
#include <gmock/gmock.h>

#include "flow/widgets/content_size_fitter_plus.h"
#include "flow/widgets/joystick.h"
#include "flow/widgets/slider_control.h"
#include "flow/widgets/swipe_navigation_control.h"
#include "flow/widgets/ui_aspect_scaler.h"
#include "flow/widgets/ui_image_transition.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/layout/rect_transform.h"
#include "platform/ui/pointer/pointer_router.h"
#include "support/near.h"
#include "support/test_menu.h"

namespace Varkel {
namespace {

constexpr Vector2 kMiddle{270, 480};

/// Notes the edges of a control as a frame hook sees them.
class EdgeWatcher : public Behaviour {
public:
    void OnFrame() override {
        const auto& control = *GetComponent<SinglePointerControl>();
        // The edges are asked for first, so a frame in which the control goes down is noted as v
        // even if it already counts as pressed.
        seen += control.IsDown() ? 'v' : control.IsUp() ? '^' : control.Pressed() ? '_' : '.';
    }

    std::string seen;
};

class Swipe : public MenuTest {
protected:
    Swipe() {
        engine.Spawn(R"({ "position": [30, 10, -40], "rotation": [30, 45, 0], "components": { "Camera": {} } })");
        Show(R"("Pad": { "rect": { "margin": 0 }, "group": {},
            "components": { "SwipeNavigationControl": { "group": ".", "swipeArea": "Area", "visual": "Marker" } },
            "children": { "Area": { "rect": { "margin": 100 } }, "Marker": { "rect": {} } } })");
        swipe = Get<SwipeNavigationControl>("Pad");
    }

    Ref<SwipeNavigationControl> swipe;
};

TEST_F(Swipe, InputIsSmoothedMovementOrSteadyBeyondTheEdge) {
    EXPECT_FALSE(swipe->VisualEnabled());
    finger.Down(kMiddle);
    finger.MoveBy({5, 0});
    EXPECT_THAT(swipe->Input(), IsNear2({0.2f, 0}));
    EXPECT_THAT(Get<RectTransform>("Marker").AnchoredPosition(), IsNear2({10, 0}, 0.05f));
    engine.RunFrame();
    // The value is smoothed: with no further movement the next frame keeps four fifths of it, 0.2
    // to 0.16.
    EXPECT_THAT(swipe->Input(), IsNear2({0.16f, 0}));

    // The area's margin of 100 units is 50 pixels, so (500, 40) lies beyond its right edge at 490
    // and its lower edge at 50. Out there the input holds steady without any movement.
    finger.MoveTo({500, 40});
    engine.RunSeconds(1);
    EXPECT_THAT(swipe->Input(), IsNear2({5, -5}));
    finger.Up();
    EXPECT_EQ(swipe->Input(), Vector2(0));
    EXPECT_FALSE(swipe->VisualEnabled());
}

TEST_F(Swipe, OneFingerHoldsItUntilItLiftsOrTheControlIsDisabled) {
    auto& watcher = swipe->GetSceneObject().AddComponent<EdgeWatcher>();
    finger.Down(kMiddle);
    TestPointer(engine, 1).TapAt({100, 100});
    EXPECT_THAT(swipe->PointerPosition(), IsNear2({0, 0}, 0.05f));
    swipe->SetEnabled(false);
    finger.Up();
    finger.TapAt(kMiddle);
    swipe->SetEnabled(true);
    finger.TapAt(kMiddle);
    // v is the press, __ the two frames of the other finger's tap, ^ the disabling, .. the tap
    // while disabled, and v^ the last tap.
    EXPECT_EQ(watcher.seen, "v__^..v^");
    EXPECT_THROW(swipe->PointerRay(), InvalidOperationError);
}

// The window hands over a frame's mouse events in the order they came; a press is a fresh start wherever the
// pointer went with the button up, even when the lift, the moves and the press all come between two frames.
TEST_F(Swipe, APressAfterMovesWithTheButtonUpStartsStill) {
    Input& input = Engine::Get<Input>();
    struct Order {
        const char* name;
        bool liftInTheSameFrame;
    };
    for (const auto& [name, liftInTheSameFrame] :
         {Order{"lift, then move and press", false}, Order{"lift, move and press at once", true}}) {
        SCOPED_TRACE(name);
        finger.Down(kMiddle);
        finger.MoveBy({20, 0});
        // There has to be some movement to forget, or the zeros below would prove nothing.
        ASSERT_GT(swipe->Input().x, 0.5f);
        input.ReleasePointer(kMiddle + Vector2(20, 0), 0);
        if (!liftInTheSameFrame) engine.RunFrame();
        // From the lift to the press the pointer travels 100 pixels with the button up; taken for
        // a swipe, that would show in the input.
        input.MovePointer(kMiddle - Vector2(60, 0), 0);
        input.PressPointer(kMiddle - Vector2(80, 0), 0);
        input.MovePointer(kMiddle - Vector2(80, 0), 0);
        engine.RunFrame();
        // A press that came with the lift is taken a frame later, after the control has seen the lift.
        if (liftInTheSameFrame) {
            EXPECT_FALSE(swipe->Pressed());
            engine.RunFrame();
        }
        EXPECT_TRUE(swipe->Pressed());
        EXPECT_EQ(swipe->Input(), Vector2(0));
        engine.RunFrame();
        EXPECT_EQ(swipe->Input(), Vector2(0));
        // Lifts the pointer pressed above, so that the next case starts with none down.
        finger.Up();
    }
}

using TouchControls = MenuTest;

TEST_F(TouchControls, AJoystickSaturatesAtItsRadiusAndFollowsAFarFinger) {
    Show(R"("Stick": { "rect": { "margin": 0 }, "children": { "Thumb": { "rect": {} } }, "components": { "Joystick": {
        "radius": 50, "followFingerRadius": 80, "thumbVisual": "Thumb", "visibleWhileResting": true,
        "visualsRestPosition": [0, -700] } } })");
    auto& stick = Get<Joystick>("Stick");
    std::vector<bool> releases;
    stick.OnRelease.Add([&](bool dragged) { releases.push_back(dragged); });

    finger.Down(kMiddle);
    finger.MoveBy({20, 0});
    // 20 pixels are 40 units, and 40 of the radius 50 is 0.8.
    EXPECT_THAT(stick.Axis(), IsNear2({0.8f, 0}));
    finger.MoveBy({30, 0});
    EXPECT_THAT(stick.Axis(), IsNear2({1, 0}));
    // At 100 units the finger is 20 past the follow radius of 80, so the origin moves after it by
    // 20. The axis, 80 / 50, stops at 1.
    EXPECT_THAT(stick.LocalOrigin(), IsNear2({20, 0}));
    EXPECT_THAT(Get<RectTransform>("Thumb").AnchoredPosition(), IsNear2({60, 0}));
    finger.Up();
    finger.TapAt(kMiddle);
    EXPECT_THAT(releases, testing::ElementsAre(true, false));
    EXPECT_THAT(Get<RectTransform>("Thumb").AnchoredPosition(), IsNear2({0, -700}));
}

TEST_F(TouchControls, ASliderMeasuresFromTheMiddleOrFromTheTouchAndHoldsAPose) {
    Show(R"("Slider": { "rect": { "size": [800, 200] }, "group": {}, "children": { "Knob": { "rect": {} } },
        "animator": { "states": { "slide": { "tracks": {
          "Knob": { "move": { "ease": "linear", "0": [-400, 0], "1": [400, 0] } } } } } },
        "components": { "SliderControl": { "limits": ".", "group": ".", "animator": ".", "dragProgressAnimation": "slide" } } })");
    auto& slider = Get<SliderControl>("Slider");
    finger.Down({170, 480});
    engine.RunFrames(5);
    // 100 pixels left of the middle are 200 of the 400 units to the edge, hence -0.5. That holds
    // the animation at a quarter, where the knob is at -200, and the frames in between do not play
    // it on.
    EXPECT_NEAR(slider.Value(), -0.5f, 1e-4f);
    EXPECT_THAT(Get<RectTransform>("Knob").AnchoredPosition(), IsNear2({-200, 0}, 0.1f));
    finger.Up();
    EXPECT_EQ(slider.Value(), 0);

    slider.offsetRelativeToTouchDown = true;
    finger.Down({170, 480});
    EXPECT_EQ(slider.Value(), 0);
    finger.MoveBy({50, 0});
    // Measured from the touch, 50 pixels are 100 of 400 units. With 300 pixels more it would be
    // 1.75, which is held at 1.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
    finger.MoveBy({300, 0});
    EXPECT_EQ(slider.Value(), 1);
    slider.SetEnabled(false);
    finger.MoveBy({-10, 0});
    // Disabling drops the value although the finger is still down.
    EXPECT_EQ(slider.Value(), 0);
}

using LayoutBehaviours = MenuTest;

TEST_F(LayoutBehaviours, ScalersAndFittersWorkFromTheParentsSize) {
    Show(R"("Parent": { "rect": { "size": [300, 300] }, "children": {
        "Scaled": { "rect": { "anchor": "Top", "size": [100, 50] },
                    "components": { "UIAspectScaler": { "aspectMode": "FitInParent" }, "NonDrawingGraphic": {} } },
        "Fitted": { "rect": {}, "row": {}, "children": { "Content": { "rect": { "size": [80, 10] } } }, "components": {
          "ContentSizeFitterPlus": { "horizontalFitMode": "PreferredSize", "minSize": [100, 0], "minSizeRatio": [0.5, 0] } } } } })");
    // The parent is 3 times as wide and 6 times as high; fitting takes the smaller factor,
    // enveloping the larger.
    EXPECT_THAT(Get<Transform>("Scaled").LocalScale(), IsNear({3, 3, 3}));
    // 70 pixels are 140 units, inside the scaled half width of 150 but outside the unscaled 50, so
    // hits follow the scale.
    EXPECT_EQ(Engine::Get<PointerRouter>().HitTest(kMiddle + Vector2(70, 0)),
              &Get<Transform>("Scaled").GetSceneObject());
    Get<UIAspectScaler>("Scaled").SetAspectMode(UIAspectScaler::AspectMode::EnvelopeParent);
    EXPECT_THAT(Get<Transform>("Scaled").LocalScale(), IsNear({6, 6, 6}));

    // The width is the largest of the content's 80, the minimum of 100 and half the parent's 300;
    // the height has no fit mode set and stays.
    EXPECT_EQ(Get<RectTransform>("Fitted").Size(), Vector2(150, 100));
    Get<RectTransform>("Content").SetSizeDelta({400, 10});
    engine.RunFrame();
    EXPECT_EQ(Get<RectTransform>("Fitted").Size(), Vector2(400, 100));
}

TEST_F(LayoutBehaviours, ASpriteFliesToARectangleAndItsRendererIsReused) {
    Show(R"("Flights": { "components": { "UIImageTransition": {} } },
            "Goal": { "rect": { "position": [400, 0], "size": [512, 1024], "pivot": [0, 0.5] } })");
    auto& flights = Get<UIImageTransition>("Flights");
    Transform& space = flights.GetTransform();
    int landed = 0;
    const UIImageTransition::TransitionParameters flight{
        .target = {&space, Get<RectTransform>("Goal")},
        .simulationParent = space,
        .sprite = Assets::Load<Sprite>("icons/coin"),
        .data = 7,
        .onComplete = [&](const std::any& data) { landed += std::any_cast<int>(data); },
        .time = 1};
    flights.TranslateImage(flight);
    // Half way to the goal's centre at 400 + 256 is 328. The final scale is 512 / 2.56 = 200
    // across and 1024 / 2.56 = 400 up, and half of each is reached here.
    engine.RunSeconds(0.5f);
    // The sprite is 2.56 units wide.
    EXPECT_THAT(space.GetChild(0).LocalPosition(), IsNear({328, 0, 0}, 0.1f));
    EXPECT_THAT(space.GetChild(0).LocalScale(), IsNear({100, 200, 100}, 0.1f));
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(flights.GetComponentInChildren<SpriteRenderer>());

    // Stopped at once, this flight does not call onComplete, so the sum stays at the 7 of the
    // first. It uses the same child object again.
    flights.TranslateImage(flight).Stop();
    EXPECT_EQ(landed, 7);
    EXPECT_EQ(space.ChildCount(), 1);
}

}  // namespace
}  // namespace Varkel
