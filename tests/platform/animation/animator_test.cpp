/*
 * Checks keyed tracks, the animator that blends them onto a figure, and the clip player, mostly by
 * stepping Update by hand and comparing the pose with a value worked out beforehand. Most tests
 * write their states as JSON and spawn them through the test engine. Movement tracks are offsets
 * from where an object rested, so positions of Hip start from x = 1. A lamp component records what
 * field tracks and events do to it.
 */
#include "platform/animation/animator.h"

#include "platform/animation/clip_player.h"
#include "platform/reflect/describe.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout/rect_transform.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

class AnimatedLamp : public Behaviour {
    VARKEL_TYPE(AnimatedLamp, Behaviour);

    Color color = kWhite;
    bool lit = false;
    AnimatorId favourite;
    int changes = 0;
    std::vector<float> rings;

    void Ring(float pitch) { rings.push_back(pitch); }
    void Unplug() { GetComponentInChildren<Animator>()->SetController(nullptr); }
    void OnFieldsChanged() override { ++changes; }
};

VARKEL_DESCRIBE(AnimatedLamp) {
    // Tracks and content reach these fields, and events call the two methods below. changes and
    // rings are left out because they are only results for the tests to read.
    VARKEL_STORE(color, lit, favourite);
    VARKEL_METHODS(Ring, Unplug);
}

struct AnimatorTest : testing::Test {
    /// A figure whose Hip rests at x = 1, with a LeftArm and a RightArm.
    Animator& Figure(const std::string& controller) {
        // The controller is pasted in as JSON text, so it must be a complete object. The lamp sits
        // on the animator's own object, which tracks address with the empty path.
        return engine.Spawn<Animator>(R"({ "components": { "AnimatedLamp": {} }, "animator": )" + controller + R"(,
            "children": { "Hip": { "position": [1, 0, 0], "mesh": { "sphere": 1 },
                                   "children": { "LeftArm": {}, "RightArm": {} } } } })");
    }

    static Transform& Bone(const Component& figure, const char* name) {
        return *figure.GetTransform().FindDescendant(name);
    }
    static Vector3 Hip(const Component& figure) { return Bone(figure, "Hip").LocalPosition(); }

    TestEngine engine;
};

// rise climbs 4 in 2 seconds at an even rate, so 0.5 seconds give y = 1. lean holds z at 6, and
// idle keys nothing, which shows the rest pose.
constexpr const char* kMoves = R"({ "states": {
    "idle": {},
    "rise": { "tracks": { "Hip": { "move.y": { "0": 0, "2 linear": 4 } } } },
    "lean": { "loop": true, "tracks": { "Hip": { "move": [0, 0, 6] } } } } })";

TEST(KeyedTrack, InterpolatesAsWritten) {
    // Plain keys ease smoothly: at 0.25 the share is 3 * 0.0625 - 2 * 0.015625 = 0.15625, and
    // times 8 that is 1.25. Evenly rising keys stay straight, and between two equal keys the curve
    // stays flat at 5. Keys may be written out of order. "in" is cubic, 8 * 0.125 = 1, while
    // outBack overshoots to 8.7. A bool holds until its next key. The wave gives 5 + 2 * sin(2 *
    // pi * 2 * 0.375) = 3.
    const struct {
        const char* keys;
        float time, expected;
    } cases[] = {
        {"3", 9, 3},
        {R"({"0": 0, "1": 8})", 0.25f, 1.25f},
        {R"({"0": 0, "1": 1, "2": 2, "3": 3})", 1.25f, 1.25f},
        {R"({"0": 0, "1": 5, "2": 5, "3": 9})", 1.5f, 5},
        {R"({"1": 8, "0": 0, "ease": "linear"})", 0.25f, 2},
        {R"({"0": 0, "1 in": 8})", 0.5f, 1},
        {R"({"0": 0, "1 outBack": 8})", 0.5f, 8.7f},
        {R"({"0": false, "1": true})", 0.99f, 0},
        {R"({"wave": 2, "around": 5, "cycles": 2})", 0.375f, 3},
    };
    for (const auto& [keys, time, expected] : cases) {
        EXPECT_NEAR(KeyedTrack::Read(Json::Parse(keys)).Evaluate(time).x, expected, 1e-4) << keys;
    }

    // The looped track runs from 4 at 1.5 to 0 at 2.5, the first key of the next lap. Time 0 is
    // the same as 2, halfway between them, hence 2.
    KeyedTrack loop = KeyedTrack::Read(Json::Parse(R"({"0.5": 0, "1.5": 4})"));
    loop.SetPeriod(2, true);
    EXPECT_NEAR(loop.Evaluate(0).x, 2, 1e-4);
}

TEST_F(AnimatorTest, PlaysOffsetsFromRestAndReturnsToIt) {
    Animator& animator = Figure(kMoves);
    animator.Play("rise");
    EXPECT_EQ(animator.CurrentState().length, 2);
    animator.Update(0.5f);
    EXPECT_THAT(Hip(animator), IsNear({1, 1, 0}));

    // Playing the current state again does not restart it: 0.5 + 2.5 = 3 seconds over a length of
    // 2 give 1.5, and y holds its last key.
    animator.Play("rise");
    animator.Update(2.5f);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 1.5f);
    EXPECT_THAT(Hip(animator), IsNear({1, 4, 0}));

    // An explicit start does jump: 0.5 of 2 seconds is 1 second, so y = 2. Speed 0 then keeps it
    // there through Update(1).
    animator.Play("rise", 0, 0.5f);
    animator.speed = 0;
    animator.Update(1);
    EXPECT_THAT(Hip(animator), IsNear({1, 2, 0}));

    animator.Play("idle");
    animator.Update(0);
    EXPECT_THAT(Hip(animator), IsNear({1, 0, 0}));
}

TEST_F(AnimatorTest, LeavesAnObjectThatWasPutElsewhereAloneUntilItComesBack) {
    Animator& animator = Figure(kMoves);
    animator.Play("rise");
    animator.Update(0.5f);
    Transform& hip = Bone(animator, "Hip");
    hip.SetParent(nullptr, Keep::Local);
    hip.SetLocalPosition({7, 0, 0});
    animator.Update(0.5f);
    EXPECT_THAT(hip.LocalPosition(), IsNear({7, 0, 0}));

    // The clock ran on while Hip was away, so after 1.5 seconds in all y is 3. x returns to the
    // remembered rest of 1, not to 7.
    hip.SetParent(&animator.GetTransform(), Keep::Local);
    animator.Update(0.5f);
    EXPECT_THAT(hip.LocalPosition(), IsNear({1, 3, 0}));
}

TEST_F(AnimatorTest, CrossFadesOverAShareOfTheCurrentStateWithoutJumping) {
    Animator& animator = Figure(kMoves);
    animator.Play("rise", 0, 1);
    // The 0.25 is a share of the 2 seconds of rise, so the fade lasts 0.5 seconds. Halfway
    // through, y is 4 * 0.5 = 2 and z is 6 * 0.5 = 3.
    animator.CrossFade("lean", 0.25f);
    EXPECT_TRUE(animator.CurrentState().IsName("lean"));
    animator.Update(0.25f);
    EXPECT_THAT(Hip(animator), IsNear({1, 2, 3}));

    // A new fade sets out from the blended pose on show, so Update(0) must not move Hip.
    animator.CrossFadeSeconds("idle", 1);
    animator.Update(0);
    EXPECT_THAT(Hip(animator), IsNear({1, 2, 3}));
    animator.Update(1);
    EXPECT_THAT(Hip(animator), IsNear({1, 0, 0}));
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, LayersCoverOnlyWhatTheyKey) {
    Animator& animator = Figure(R"({
        "states": { "base": { "tracks": { "Hip": { "move": [0, 4, 0], "grow": 2 } } } },
        "layers": [{ "weight": 0.5, "states": { "over": { "tracks": { "Hip": { "move": [0, 0, 2] } } } } },
                   { "additive": true, "weight": 0, "states": { "add": { "tracks": { "Hip": { "grow.x": 3 } } } } }] })");
    // At weight 0.5 the second layer brings y halfway from 4 to 0 and z halfway from 0 to 2. It
    // does not key grow, so the scale stays 2.
    animator.Update(0);
    EXPECT_THAT(Hip(animator), IsNear({1, 2, 1}));
    EXPECT_THAT(Bone(animator, "Hip").LocalScale(), IsNear({2, 2, 2}));

    // The base states are layer 0, so the additive layer is 2. Its grow multiplies, 2 * 3 = 6, on
    // x alone.
    animator.SetLayerWeight(2, 1);
    animator.Update(0);
    EXPECT_THAT(Bone(animator, "Hip").LocalScale(), IsNear({6, 2, 2}));
}

TEST_F(AnimatorTest, ShorthandsExpandToTheTracksMeant) {
    Animator& animator = Figure(R"({ "base": { "tracks": { "*Arm": [0, 0, 90], "Hat?": [1, 0, 0] } }, "states": {
        "rest": {},
        "swing": { "loop": true, "length": 2, "mirror": 0.5,
                   "poses": { "0": { "LeftArm": [0, 0, 0] }, "1": { "LeftArm": [0, 90, 0] } } },
        "copy": { "like": "swing", "tracks": { "LeftArm": [0, 180, 0] } } } })");
    // time is a share of the state's length: 1.5 of the 2-second swing is 3 seconds, or 1 second
    // into the second lap.
    const auto expectArms = [&](AnimatorId state, float time, Vector3 left, Vector3 right) {
        animator.Play(state, 0, time);
        animator.Update(0);
        EXPECT_THAT(Bone(animator, "LeftArm").Right(), IsNear(left)) << state.ToString();
        EXPECT_THAT(Bone(animator, "RightArm").Right(), IsNear(right)) << state.ToString();
    };
    expectArms("rest", 0, kUp, kUp);
    // The mirror gives RightArm the motion of LeftArm half a lap away, with the turn reversed. At
    // 0 it therefore has the 90 degree pose and points forward, where LeftArm would point back.
    expectArms("swing", 0, kRight, kForward);
    expectArms("swing", 1.5f, kBack, kRight);
    // Only LeftArm is replaced here. RightArm keeps the mirrored track it got from swing.
    expectArms("copy", 0, kLeft, kForward);
}

/// Content names states, so a typo there is found by name and place, and named again when it is asked for.
TEST_F(AnimatorTest, AStateNameThatNoAnimatorHasIsFoundAndNamed) {
    Animator& animator = engine.Spawn<Animator>(R"({ "components": { "AnimatedLamp": { "favourite": "dancee" } },
        "animator": { "states": { "idle": {}, "dance": {} } } })");
    std::vector<std::string> undefined;
    for (const AnimatorId::ContentName& name : AnimatorId::UndefinedContentNames()) undefined.push_back(name.mistake);
    EXPECT_THAT(undefined, testing::ElementsAre(
                               testing::HasSubstr("\"favourite\": no animator has a state or parameter 'dancee'")));

    // The tagged format keeps only the number, as a level's records do.
    const AnimatorId stored = static_cast<int>(animator.GetComponent<AnimatedLamp>()->favourite);
    // This id was rebuilt from a bare number, yet the error must still spell out the name.
    animator.Play(stored);
    EXPECT_EQ(engine.TakeErrors("no state 'dancee'"), 1);
}

TEST_F(AnimatorTest, FollowsTransitionsAndParameters) {
    Animator& animator = Figure(R"({
        "parameters": { "jump": "trigger", "tired": false, "count": 0, "pace": 2 },
        "any": [{ "to": "sleep", "when": "count > 1" }],
        "states": { "idle": { "transitions": [{ "to": "hop", "when": "jump, !tired" }] },
                    "hop": { "speedParameter": "pace", "next": "idle" }, "sleep": {} } })");
    const auto stateAfter = [&](float seconds) {
        animator.Update(seconds);
        return animator.CurrentState().shortNameHash.ToString();
    };
    animator.SetBool("tired", true);
    // The trigger stays set while tired blocks it and fires once tired is cleared. It is then used
    // up, so the later return to idle does not hop again.
    animator.SetTrigger("jump");
    EXPECT_EQ(stateAfter(2), "idle");
    animator.SetBool("tired", false);
    EXPECT_EQ(stateAfter(0), "hop");
    // pace doubles the speed, so 0.4 seconds count as 0.8 of a lap. Another 0.2 make 1.2, past the
    // end, and "next" leads to idle.
    EXPECT_EQ(stateAfter(0.4f), "hop");
    EXPECT_EQ(stateAfter(0.2f), "idle");
    EXPECT_EQ(stateAfter(0.2f), "idle");

    animator.SetInteger("count", 2);
    EXPECT_EQ(stateAfter(0), "sleep");
    // count is still above 1, but the transition from any state must not enter sleep again, or its
    // time would start over.
    animator.Update(0.5f);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, KeysFieldsMaterialsAndActivity) {
    Animator& animator = Figure(R"({ "states": { "glow": { "tracks": {
        "": { "AnimatedLamp.color.a": { "0": 1, "1": 0 }, "AnimatedLamp.lit": true },
        "Hip": { "Material.color": "#FF0000" }, "LeftArm": { "active": { "0": true, "0.5": false } } } } } })");
    const auto& lamp = *animator.GetComponent<AnimatedLamp>();
    animator.Update(0.5f);
    EXPECT_EQ(lamp.color, kWhite.WithAlpha(0.5f));
    EXPECT_TRUE(lamp.lit);
    EXPECT_EQ(lamp.changes, 2);
    EXPECT_EQ(Bone(animator, "Hip").GetComponent<MeshRenderer>()->GetMaterial().color, kRed);
    EXPECT_FALSE(Bone(animator, "LeftArm").GetSceneObject().ActiveSelf());
}

TEST_F(AnimatorTest, SlidesAndFadesAMenu) {
    auto& group = engine.Spawn<CanvasGroup>(R"({ "extends": "templates/ui/canvas",
        "children": { "Panel": { "rect": { "anchor": "Bottom", "position": [0, 200] } } },
        "animator": { "states": { "open": { "poses": {
            "0": { "": { "CanvasGroup.alpha": 0 }, "Panel": { "move.y": -100 } },
            "1": { "": { "CanvasGroup.alpha": 1 }, "Panel": { "move.y": 0 } } } } } } })");
    const Transform& panel = Bone(group, "Panel");
    engine.RunSeconds(0.5f);
    // Halfway through, the offset of -100 has shrunk to -50, so y is 200 - 50 = 150. The local
    // position is 960 lower because it counts from the parent's origin, not from the bottom
    // anchor.
    EXPECT_NEAR(group.alpha, 0.5, 1e-3);
    EXPECT_NEAR(panel.GetComponent<RectTransform>()->AnchoredPosition().y, 150, 0.1);
    EXPECT_NEAR(panel.LocalPosition().y, 150 - 960, 0.1);
}

TEST_F(AnimatorTest, RaisesEachEventOnceALapAndSurvivesWhatItDoes) {
    Animator& animator = Figure(R"({ "states": {
        "ring": { "loop": true, "length": 1, "events": { "0": { "Ring": 1 }, "0.5": { "Ring": 2 } } },
        "end": { "tracks": { "Hip": { "move.y": 5 } }, "events": { "0.1": "Unplug", "0.2": { "Ring": 3 } } } } })");
    // The clock reads 0.25, 0.5, 0.5, 0.75 and 1.75. The step of 0 must not repeat the ring at
    // 0.5, and the last step passes 1 and 1.5, so it rings both again.
    for (float step : {0.25f, 0.25f, 0.f, 0.25f, 1.f}) animator.Update(step);
    animator.Play("end");
    // Unplug takes the controller away at 0.1, yet the event at 0.2 in the same step still rings.
    // Hip goes back to rest instead of keeping the offset of 5.
    animator.Update(1);
    EXPECT_THAT(animator.GetComponent<AnimatedLamp>()->rings, testing::ElementsAre(1, 2, 1, 2, 3));
    EXPECT_THAT(Hip(animator), IsNear({1, 0, 0}));
}

TEST_F(AnimatorTest, KeepsTheClockItIsToldAndStartsAgainUnlessDirected) {
    Animator& scaled = Figure(kMoves);
    Animator& unscaled = Figure(kMoves);
    unscaled.unscaledTime = true;
    unscaled.Play("lean");
    Time::SetScale(0.5f);
    engine.RunSeconds(1);
    EXPECT_NEAR(scaled.CurrentState().normalizedTime, 0.5, 0.02);
    EXPECT_NEAR(unscaled.CurrentState().normalizedTime, 1, 0.02);

    // Switching off resets the state that was running by itself to 0, while the one chosen through
    // Play stays chosen.
    for (Animator* animator : {&scaled, &unscaled}) animator->GetSceneObject().SetActive(false);
    EXPECT_EQ(scaled.CurrentState().normalizedTime, 0);
    EXPECT_TRUE(unscaled.CurrentState().IsName("lean"));

    // The copy of an inactive object is inactive too, and it is not set up until it is activated.
    Animator& asleep = Instantiate(scaled);
    EXPECT_FALSE(asleep.IsInitialized());
    asleep.GetSceneObject().SetActive(true);
    EXPECT_TRUE(asleep.IsInitialized());
}

TEST_F(AnimatorTest, NamesWhatIsMissingOnceAndGoesOn) {
    Animator& animator =
        Figure(R"({ "states": { "idle": { "tracks": { "Tail": [1, 0, 0] } }, "lost": "no/such_clip" } })");
    for (int i = 0; i < 2; ++i) {
        animator.Play("dance");
        animator.Play(0);
        animator.SetTrigger("sneeze");
        engine.RunFrame();
    }
    // Both rounds of the loop ask for the same missing things, but each must be reported once.
    for (const char* name : {"'dance'", "'sneeze'", "'Tail'", "no/such_clip"})
        EXPECT_EQ(engine.TakeErrors(name), 1) << name;
    EXPECT_TRUE(animator.CurrentState().IsName("idle"));
}

TEST_F(AnimatorTest, RejectsMistakenContent) {
    // The mistakes are a misspelt key, an unknown next state, an undeclared parameter, an unknown
    // ease, a state that is like itself, and a key at 2 beyond a length of 1.
    for (const char* state : {R"({ "lenght": 1 })", R"({ "next": "nowhere" })", R"({ "speedParameter": "pace" })",
                              R"({ "tracks": { "Hip": { "1 wobbly": [0, 0, 0] } } })", R"({ "like": "a" })",
                              R"({ "length": 1, "tracks": { "Hip": { "2": [0, 0, 0] } } })"}) {
        EXPECT_THROW(Figure(std::string(R"({ "states": { "a": )") + state + "} }"), ContentError) << state;
    }
}

TEST(ClipPlayer, PlaysItsQueueAndLeavesTheLastPose) {
    TestEngine engine;
    auto& player = engine.Spawn<ClipPlayer>(R"({ "components": { "ClipPlayer": { "clips": [
        { "name": "up", "tracks": { "": { "move.y": { "0": 0, "1": 2 } } } },
        { "name": "out", "tracks": { "": { "move.z": { "0": 0, "1": 3 } } } }] } } })");
    EXPECT_FALSE(player.Play("down"));
    player.Play("up");
    player.PlayQueued("out");
    // This step ends "up" exactly, and the queue must move on to "out" within it.
    player.Update(1);
    EXPECT_THAT(player.GetTransform().Position(), IsNear({0, 2, 0}));
    EXPECT_TRUE(player.IsPlaying("out"));

    engine.RunSeconds(2);
    EXPECT_FALSE(player.IsPlaying());
    // "out" does not key y, so y falls back from 2 to 0, while z keeps its last value after
    // playing has ended.
    EXPECT_THAT(player.GetTransform().Position(), IsNear({0, 0, 3}));
}

}  // namespace
}  // namespace Varkel
