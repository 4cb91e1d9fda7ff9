/*
 * Runs the same checks on two animation players, one driving an animator and one a skeleton,
 * through their common base class. Both are spawned from JSON with the same three animations in
 * the same order, so one set of ids and timings fits both. Sequences and splitters are tested on
 * top of them: each keeps its progress in a separate updater, which Start fills and Update moves
 * on. The tests at the end cover what is particular to one player.
 */
#include "core/animation/animation_sequence.h"
#include "core/animation/animation_spliter.h"
#include "core/animation/animator_adapter.h"
#include "core/animation/skeletal_animation.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

// These are positions in the "animations" lists of both JSON texts below, so the three must keep
// the same order.
enum : int { kRise, kSlide, kIdle };

// Rise takes one second and lifts the object by 4, slide takes two. The timings in the tests are
// worked out from these lengths, which the skeletal version shares.
constexpr const char* kAdapted = R"({
    "animator": { "parameters": { "pace": 1 }, "states": {
        "idle": { "loop": true },
        "rise": { "next": "idle", "tracks": { "": { "move.y": { "0": 0, "1 linear": 4 } } } },
        "slide": { "next": "idle", "length": 2, "speedParameter": "pace" } } },
    "components": { "AnimatorAdapter": { "animations": ["rise", { "state": "slide", "speedKey": "pace" }, "idle"] } } })";

constexpr const char* kSkeletal = R"({
    "children": { "Bone": { "components": { "SpriteRenderer": { "color": "#FFFF00" } } } },
    "components": {
        "Skeleton": { "data": { "mix": 0, "animations": {
            "rise": { "tracks": { "Bone": { "move.y": { "0": 0, "1 linear": 4 } } } },
            "slide": { "length": 2, "tracks": { "Bone": { "move.x": 6 } } }, "idle": {} } } },
        "SkeletalAnimation": { "animations": ["rise", "slide", "idle"] } } })";

int CurrentId(const AAnimation& player) {
    return player.GetCurrent() ? player.GetCurrent()->AnimationId() : -1;
}

struct AnyPlayer : testing::TestWithParam<const char*> {
    // The engine must be declared before the player, which is spawned from it during construction.
    TestEngine engine;
    AAnimation& player = engine.Spawn<AAnimation>(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Animation, AnyPlayer, testing::Values(kAdapted, kSkeletal),
                         [](const auto& test) { return test.index == 0 ? "Animator" : "Skeleton"; });

TEST_P(AnyPlayer, PlaysInOrderAtTheSpeedAskedFor) {
    EXPECT_THAT(player.AnimationList(), testing::ElementsAre("rise", "slide", "idle"));
    EXPECT_EQ(player.PlayOrdered(-1, -1, true), nullptr);
    EXPECT_THROW(player.PlayAnimation(3, false), IndexOutOfRangeError);

    AnimationState* state = player.PlayOrdered(kRise, kSlide, false);
    // Stretches the one-second rise to two seconds, so it runs at half speed: after 1.8 seconds
    // its time is 0.9, and by 2.2 seconds slide has followed.
    state->SetPlayDuration(2);
    engine.RunSeconds(1.8f);
    // Asking for what already plays returns the same state and does not restart it, as the time
    // below shows.
    EXPECT_EQ(player.PlayIfNotPlaying(kRise, true), state);
    EXPECT_NEAR(state->Time(), 0.9, 0.02);
    engine.RunSeconds(0.4f);
    EXPECT_EQ(CurrentId(player), kSlide);
    EXPECT_EQ(player.GetCurrent()->PlayDuration(), 2);
}

TEST_P(AnyPlayer, ASafeStateNoticesRecyclingAndARawOneStaysHarmless) {
    AnimationState* state = player.PlayAnimation(kRise, false);
    const AnimationStateSafe safe = state->ToSafeReference();
    EXPECT_TRUE(safe.IsPlaying(player));
    player.StopAnimation();
    EXPECT_EQ(player.GetCurrent(), nullptr);
    // The state object is used again for the new play, so the raw pointer cannot tell the two
    // plays apart, while the safe reference can.
    ASSERT_EQ(player.PlayAnimation(kRise, false), state);
    EXPECT_FALSE(safe.IsPlaying(player));

    player.GetSceneObject().Destroy();
    Engine::Current().RequestCollection();
    engine.RunFrame();
    // The player is gone by now, but the state must still accept calls through the raw pointer.
    state->SetSpeed(2);
    state->SetTime(1);
    EXPECT_EQ(state->id, 2);
}

TEST_P(AnyPlayer, SequencesEndOrRepeatByTheirMode) {
    using Mode = AnimationSequence::OperationMode;
    // Returns whether the sequence ended within the given seconds. Each run gets a fresh updater,
    // so no progress carries over.
    const auto run = [&](const AnimationSequence& sequence, float seconds) {
        AnimationSequence::Updater updater;
        sequence.Start(0, player, updater);
        return engine.RunUntil([&] { return sequence.Update(updater); }, seconds);
    };
    EXPECT_FALSE(run({Mode::PlayStraight, {{kRise}, {kSlide}}}, 2.9f));
    EXPECT_TRUE(run({Mode::PlayStraight, {{kRise}, {kSlide}}}, 3.2f));
    EXPECT_TRUE(run({Mode::WeightedOnce, {{kRise}, {kRise}}}, 1.2f));
    EXPECT_TRUE(run({Mode::LoopLast, {}}, 0.1f));
    // Slide ends at 2 seconds and then rise repeats alone. If the whole list repeated, slide would
    // be back from second 3 to 5, and rise from 5 to 6; the run must not end in either case.
    EXPECT_FALSE(run({Mode::LoopLast, {{kSlide}, {kRise}}}, 5.5f));
    EXPECT_TRUE(player.IsPlaying(0, kRise));
}

TEST_P(AnyPlayer, ASplitterFitsTheSpeedToEachDivision) {
    // Each division gives its duration and the point of the animation where it ends. Speed is the
    // distance covered over the duration: 0.2 / 0.5 = 0.4, then (0.8 - 0.2) / 0.1 = 6, then (1 -
    // 0.8) / 0.4 = 0.5.
    const AnimationSpliter splitter{kRise, {{0.5f, 0.2f}, {0.1f, 0.8f}, {0.4f, 1}}};
    AnimationSpliter::Updater updater;
    bool changed = false;
    splitter.Start(0, player, updater);
    EXPECT_FLOAT_EQ(splitter.TotalTime(), 1);
    EXPECT_FLOAT_EQ(updater.state->Speed(), 0.4f);

    engine.RunSeconds(0.45f);
    EXPECT_TRUE(splitter.Update(player, updater, changed) && !changed);
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(splitter.Update(player, updater, changed) && changed);
    EXPECT_FLOAT_EQ(updater.state->Speed(), 6);

    updater.FinishCurrentState();
    EXPECT_TRUE(splitter.Update(player, updater, changed));
    EXPECT_FLOAT_EQ(updater.state->Speed(), 0.5f);
    updater.FinishCurrentState();
    EXPECT_FALSE(splitter.Update(player, updater, changed));
    EXPECT_THROW(updater.GetLastStatesDuration(splitter), IndexOutOfRangeError);
}

TEST(AnimationSequence, ChoosesByWeight) {
    TestEngine engine;
    const AnimationSequence sequence{AnimationSequence::OperationMode::WeightedLoop, {{0, 1}, {1, 0}, {2, 3}}};
    AnimationSequence::Updater updater;
    int chosen[3] = {};
    for (int i = 0; i < 1000 && sequence.ChooseNextIndex(updater); ++i) ++chosen[updater.currentIndex];
    EXPECT_EQ(chosen[1], 0);
    // Weight 3 out of a total of 4 gives about 750 of 1000 picks; the margin allows for chance.
    EXPECT_NEAR(chosen[2], 750, 50);
}

TEST(AnimatorAdapter, DrivesTheAnimatorAndQueuesOnlyTheLastRequest) {
    TestEngine engine;
    auto& adapter = engine.Spawn<AnimatorAdapter>(kAdapted);
    // Slide has a speed key, so its speed goes to that parameter and the animator's overall speed
    // stays at 1.
    adapter.PlayAnimation(kSlide, false)->SetSpeed(3);
    EXPECT_EQ(adapter.animator->GetFloat("pace"), 3);
    EXPECT_EQ(adapter.animator->speed, 1);

    adapter.PlayAnimation(kRise, false)->SetTime(0.5f);
    EXPECT_THAT(adapter.GetTransform().Position(), IsNear({0, 2, 0}));
    adapter.QueueAnimation(0, kSlide, false);
    // Replaces the slide queued just before. Rise stands at 0.5, so 0.6 seconds later it is over
    // and idle must be playing.
    adapter.QueueAnimation(0, kIdle, false);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(CurrentId(adapter), kIdle);

    adapter.StopAnimation();
    EXPECT_EQ(adapter.animator->LayerWeight(0), 0);
}

TEST(SkeletalAnimation, MixesTracksTintsAndStopsWhenAsked) {
    TestEngine engine;
    auto& player = engine.Spawn<SkeletalAnimation>(kSkeletal);
    const Transform& bone = player.GetTransform().GetChild(0);
    AnimationState* rise = player.PlayAnimation(kRise, true);
    player.PlayAnimation(1, kSlide, false, 0);
    player.SetTrackWeight(1, 0.5f);
    player.SetColor({0.5f, 1, 1, 1});
    rise->SetTime(1.25f);
    player.ForceUpdate();
    // Rise has looped to 0.25, which gives y = 1. Slide, at half weight, draws that halfway
    // towards (6, 0, 0), hence (3, 0.5, 0).
    EXPECT_THAT(bone.LocalPosition(), IsNear({3, 0.5f, 0}));
    EXPECT_EQ(bone.GetComponent<SpriteRenderer>()->color, (Color{0.5f, 1, 0, 1}));
    EXPECT_TRUE(player.IsPlaying(0, kRise));
    EXPECT_FALSE(player.IsPlaying(rise));

    player.QueueAnimation(1, kIdle, true);
    player.PrintTrack();
    EXPECT_EQ(engine.Count("track: 0\n    rise\ntrack: 1\n    slide\n    idle\n"), 1);

    // The stop waits for the loop to finish: from 1.25 the end at 2 is 0.75 seconds away, between
    // the two checks below.
    player.QueueStop();
    engine.RunSeconds(0.7f);
    EXPECT_EQ(CurrentId(player), kRise);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(CurrentId(player), -1);
    player.StopAnimation(1);
    EXPECT_THAT(bone.LocalPosition(), IsNear(kZero));
    EXPECT_THROW(player.GetTrackWeight(1), NullReferenceError);
    EXPECT_FALSE(engine.Add<SkeletalAnimation>().EnsureInit());
}

}  // namespace
}  // namespace Varkel
