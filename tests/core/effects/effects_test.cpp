/*
 * Runs pooled effects in a simulated engine, covering how copies are recycled and how particle,
 * sound, trail, animation, animator and haptic effects play, wind down and end. A reference spawns
 * copies through a cache, and a finished copy can be handed out again, with its run id counting
 * the uses. Time passes when the engine runs or when an action manager is updated, so the waits
 * between calls decide which state is seen. In general Stop lets an effect run out, while
 * StopImmediately cuts it off.
 */
#include "core/effects/animation_reusable.h"
#include "core/effects/animator_reusable.h"
#include "core/effects/audio_effect.h"
#include "core/effects/basic_reusable_item.h"
#include "core/effects/deprected_audio_effect.h"
#include "core/effects/haptic_advanced_effect_reusable.h"
#include "core/effects/particle_effect.h"
#include "core/effects/reusable_cache.h"
#include "core/effects/reusable_reference.h"
#include "core/effects/trail_effect.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/content_reader.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/haptics.h"
#include "platform/particles/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "support/test_engine.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

template <class Reference = ReusableReference>
Reference ReadReference(const char* json = R"({ "components": { "BasicReusableItem": {} } })") {
    return ContentReader().Read<Reference>(Json::Parse(json));
}

TEST(EffectPool, RecyclesFinishedCopiesButSweepsOnlyNowAndThen) {
    TestEngine engine;
    ReusableReference reference = ReadReference();
    AReusableItem* first = reference.SpawnItem({1, 2, 3});
    EXPECT_EQ(first->GetSceneObject().Path().find("fallback effect player/"), 0u);
    EXPECT_THAT(first->GetTransform().Position(), IsNear({1, 2, 3}));

    engine.RunSeconds(0.2f);
    // The first copy is still playing, so a second one has to be made.
    EXPECT_NE(reference.SpawnItem(kZero), first);
    first->Stop();
    engine.RunSeconds(0.1f);
    // The first copy stopped 0.1 s ago, but the cache has not swept since, so it hands out
    // another. After a further 0.1 s the sweep has found it.
    EXPECT_NE(reference.SpawnItem(kZero), first);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(reference.SpawnItem(kZero), first);
    // It is the same object on its second use, so holders of the earlier use can tell that it is
    // no longer theirs.
    EXPECT_EQ(first->RunId(), 2);
    EXPECT_TRUE(reference.HasItem());
}

TEST(EffectPool, AnOldReferenceLeavesARecycledCopyAlone) {
    TestEngine engine;
    ReusableReference old = ReadReference();
    // The copied reference draws on the same pool, which lets fresh receive what old has spawned.
    ReusableReference fresh = old;
    SceneObject& parent = SceneObject::Create();
    AReusableItem* item = old.SpawnItem(kZero, &parent.GetTransform());
    // Hiding the parent takes the copy out of play without a call to Stop. The old reference still
    // counts it as its own until someone else receives it.
    parent.SetActive(false);
    EXPECT_TRUE(old.HasItem());

    engine.RunSeconds(0.2f);
    ASSERT_EQ(fresh.SpawnItem(kZero), item);
    // Both calls must do nothing: the copy now belongs to fresh, whose run would otherwise end
    // here.
    old.Stop();
    old.StopImmediately();
    EXPECT_FALSE(old.HasItem());
    EXPECT_TRUE(fresh.HasItem());
    // The copy is a BasicReusableItem, so asking for another type throws instead of returning
    // null.
    EXPECT_THROW(fresh.GetCurrentItem<ParticleEffect>(), InvalidCastError);
    fresh.Stop();
    EXPECT_FALSE(item->IsActive());
}

TEST(EffectPool, OutlivesDestroyedCopiesAndItsOwnFallback) {
    TestEngine engine;
    auto reference = ReadReference<TypedReusableReference<BasicReusableItem>>();
    BasicReusableItem* free = reference.SpawnItem(kZero);
    BasicReusableItem* inUse = reference.SpawnItem(kZero);
    free->Stop();
    // Long enough for the stopped copy to be swept into the free ones, so the loop below destroys
    // one free copy and one still in use.
    engine.RunSeconds(0.2f);
    reference.CleanLeftOvers();
    for (BasicReusableItem* item : {free, inUse}) item->GetSceneObject().Destroy();
    Engine::Current().RequestCollection();
    engine.RunSeconds(0.2f);

    // The reference's current copy has been destroyed, and stopping it must be harmless.
    reference.Stop();
    // A run id of 1 shows a newly made copy rather than one of the destroyed ones.
    EXPECT_EQ(reference.SpawnItem(kZero)->RunId(), 1);
    // The reference was bound to this cache when it was read, yet it must go on spawning after the
    // cache is gone.
    ReusableCache::Fallback().GetSceneObject().DestroyImmediate();
    EXPECT_TRUE(reference.SpawnItem(kZero)->GetSceneObject().ActiveInHierarchy());
    // Reading null gives a reference with nothing to copy, which yields no item rather than an
    // error.
    EXPECT_EQ(ReadReference("null").SpawnItem(kZero), nullptr);
}

TEST(EffectPool, APushedCacheServesWhatIsLoadedMeanwhile) {
    TestEngine engine;
    auto& cache = SceneObject::Create("mine").AddComponent<ReusableCache>();
    ReusableCache::PushCache(cache);
    // The reference binds to the cache on top of the stack while it is being read.
    EXPECT_EQ(ReadReference().Cache(), &cache);
    EXPECT_EQ(cache.GetTransform().ChildCount(), 2);

    EXPECT_THAT([] { ReusableCache::ControlledPopCache(ReusableCache::Fallback()); },
                testing::ThrowsMessage<InvalidOperationError>(
                    "Control fails while pop player from stack. (fallback effect player != mine)"));
    // The mismatched pop throws but still takes "mine" off the stack, so the correct pop after it
    // finds nothing and throws too.
    EXPECT_EQ(ReusableCache::Current(), nullptr);
    EXPECT_THROW(ReusableCache::ControlledPopCache(cache), InvalidOperationError);
}

TEST(Effects, EveryCommonOnePlaysWindsDownAndPlaysAgain) {
    TestEngine engine;
    for (const std::string& path : Assets::List("templates/effects")) {
        auto* original = Assets::As<ParticleEffect>(Assets::LoadObject(path));
        if (!original) continue;
        ReusableReference reference(original);
        // The cast holds because the copy is made from an original already found to be a
        // ParticleEffect.
        auto& effect = static_cast<ParticleEffect&>(*reference.SpawnItem(kZero));
        // Reads the copy by reference, so it also serves for the second play, which is checked to
        // use the same copy.
        const auto isShowing = [&] { return effect.effects[0]->ParticleCount() > 0; };
        EXPECT_TRUE(engine.RunUntil(isShowing, 1)) << path;
        reference.Stop();
        // Stop ends the emission, but the effect stays active until its remaining particles have
        // died.
        EXPECT_TRUE(effect.IsActive()) << path;
        EXPECT_TRUE(engine.RunUntil([&] { return !effect.IsActive(); })) << path;

        // Leaves time for the sweep, without which a new copy would be spawned.
        engine.RunSeconds(0.2f);
        EXPECT_EQ(reference.SpawnItem(kZero), &effect) << path;
        EXPECT_TRUE(engine.RunUntil(isShowing, 1)) << path;
        reference.StopImmediately();
        EXPECT_FALSE(effect.IsActive()) << path;
    }
}

TEST(Effects, AGroupRunsAsLongAsAnyOfItsItems) {
    TestEngine engine;
    auto& group = engine.Spawn<AReusableItem>("templates/effects/punch");
    group.Play();
    auto& sound = *group.GetComponentInChildren<AudioEffect>();
    EXPECT_TRUE(sound.IsActive());
    // By now the sound is over while another part of the group is still going, and that alone
    // keeps the group active.
    engine.RunSeconds(0.35f);
    EXPECT_FALSE(sound.IsActive());
    EXPECT_TRUE(group.IsActive());
    group.StopImmediately();
    EXPECT_FALSE(group.IsActive());
}

TEST(Effects, ASoundStartsCyclesAndEnds) {
    TestEngine engine;
    // The number is the volume expected after Play: the first kind takes the 0.5 of its
    // AudioSource, the second plays at 1.
    const std::pair<const char*, float> cases[] = {
        {R"("AudioEffect": { "startClips": ["sounds/pop"], "cycleClips": ["sounds/motor"], "endClips": ["sounds/thud"] })",
         0.5f},
        {R"("DeprectedAudioEffect": { "startClip": "sounds/pop", "cycleClip": "sounds/motor", "endClip": "sounds/thud" })",
         1}};
    for (const auto& [component, volume] : cases) {
        auto& effect = engine.Spawn<ASoundItem>(std::string(R"({ "components": { "AudioSource": { "volume": 0.5 }, )") +
                                                component + "} }");
        const auto heard = [&] { return effect.IsActive() ? effect.audioSource->clip->Name() : ""; };
        // Nothing may start by itself in the frames after creation.
        engine.RunFrames(2);
        EXPECT_EQ(heard(), "");
        // Set before Play so that the check below shows Play replacing it.
        effect.SetVolume(0.1f);
        effect.Play();
        EXPECT_EQ(heard(), "pop");
        EXPECT_EQ(effect.Volume(), volume);
        // Long enough for the start clip to finish and hand over to the cycle clip.
        engine.RunSeconds(3);
        EXPECT_EQ(heard(), "motor");
        effect.Stop();
        // The end clip takes over at once, without waiting for the cycle to finish.
        EXPECT_EQ(heard(), "thud");
        engine.RunSeconds(1);
        EXPECT_EQ(heard(), "");
    }
}

TEST(Effects, ASoundPlayedByItsOwnersCreationHookGoesOn) {
    struct Engineer : Behaviour {
        void OnCreate() override { GetComponentInChildren<AudioEffect>()->Play(); }
    };
    TestEngine engine;
    // Spawned inactive, so the hook can be attached before activation runs it. The hook plays a
    // sound on a child whose own setup may not have run yet; that setup must neither stop the
    // sound nor lose the volume of its source.
    SceneObject& machine = engine.Spawn(R"({ "active": false, "children": { "Hum": { "components": {
        "AudioEffect": { "cycleClips": ["sounds/motor"] }, "AudioSource": { "volume": 0.5 } } } } })");
    machine.AddComponent<Engineer>();
    machine.SetActive(true);
    engine.RunSeconds(2);
    EXPECT_TRUE(machine.GetComponentInChildren<AudioEffect>()->IsActive());
    EXPECT_EQ(machine.GetComponentInChildren<AudioEffect>()->Volume(), 0.5f);
}

TEST(Effects, ATrailEmitsOnlyWhilePlayedAndIsActiveOnlyInView) {
    TestEngine engine;
    // Without a camera the trail would be in nobody's view and could not count as active.
    engine.Spawn(R"({ "components": { "Camera": {} } })", Vector3(0, 0, -10));
    auto& effect = engine.Spawn<TrailEffect>(R"({ "components": { "TrailRenderer": {}, "TrailEffect": {} } })");
    EXPECT_FALSE(effect.trail->emitting);
    effect.Play();
    for (int i = 0; i < 3; ++i) {
        // A trail has nothing to draw until its object moves.
        effect.GetTransform().Translate(kUp);
        engine.RunFrame();
    }
    EXPECT_TRUE(effect.IsActive());
    effect.StopImmediately();
    engine.RunFrame();
    EXPECT_FALSE(effect.IsActive());
}

// The start clip raises the object from 0 to 4 in one second at constant speed, so its height
// tells how much time has been played.
constexpr const char* kThreeClips = R"({ "components": { "ClipPlayer": {}, "AnimationReusable": {
    "startClip": { "name": "start", "tracks": { "": { "move.y": { "0": 0, "1 linear": 4 } } } },
    "loopClip": { "name": "loop", "loop": true }, "endClip": { "name": "end" } } } })";

TEST(Effects, ClipsStartLoopAndEnd) {
    TestEngine engine;
    auto& effect = engine.Spawn<AnimationReusable>(kThreeClips);
    effect.Play();
    engine.RunSeconds(3);
    EXPECT_TRUE(effect.animation->IsPlaying("loop"));
    effect.Stop();
    EXPECT_TRUE(effect.animation->IsPlaying("end"));
    // The end clip is over by then, and the effect with it.
    engine.RunSeconds(1.1f);
    EXPECT_FALSE(effect.IsActive());
}

TEST(Effects, ClipsFollowAManagerAndStayStopped) {
    TestEngine engine;
    ActionManager manager;
    auto& effect = engine.Spawn<AnimationReusable>(kThreeClips);
    // From here on the clips advance with the manager's updates, not with engine time.
    effect.SetActionManager(&manager);
    effect.Play();
    manager.Update(0.25f);
    engine.RunSeconds(2);
    // A quarter of a second of a rise of 4 per second gives 1; the two engine seconds add nothing.
    EXPECT_THAT(effect.GetTransform().Position(), IsNear({0, 1, 0}));
    // This brings the total to 1.25 s, past the one-second start clip, so the loop takes over.
    manager.Update(1);
    EXPECT_TRUE(effect.animation->IsPlaying("loop"));

    effect.Play();
    effect.StopImmediately();
    EXPECT_FALSE(effect.animation->IsPlaying());

    effect.Play();
    effect.Stop();
    // The start clip's time runs out here, but having been stopped it must not bring in the loop.
    manager.Update(1);
    EXPECT_FALSE(effect.animation->IsPlaying("loop"));
}

TEST(Effects, AnAnimatorRunsItsStateThroughOnEachPlay) {
    TestEngine engine;
    auto& effect = engine.Spawn<AnimatorReusable>(R"({ "animator": { "states": { "rest": {}, "pop": { "length": 2 } } },
        "components": { "AnimatorReusable": { "startAnims": ["pop"] } } })");
    for (int play = 0; play < 2; ++play) {
        // In the second round this also shows that the first play ended, since 1.9 + 0.2 exceeds
        // the state's length of 2.
        EXPECT_FALSE(effect.IsActive());
        effect.Play();
        engine.RunSeconds(1.9f);
        EXPECT_TRUE(effect.IsActive());
        engine.RunSeconds(0.2f);
    }
}

// Records the intensity of each haptic pulse, so that tests can compare whole sequences. Play adds
// a new effect and starts it, and the returned reference allows further calls on that same effect.
struct HapticEffects : testing::Test {
    using Type = HapticAdvancedEffectReusable::HapticType;

    HapticEffects() {
        Engine::Get<Haptics>().Pulsed.Add([this](const HapticPulse& pulse) { felt.push_back(pulse.intensity); });
        // A fixed frame length keeps the number of pulses in a test repeatable.
        engine.frameSeconds = 0.04f;
        engine.RunSeconds(1);
    }

    HapticAdvancedEffectReusable& Play(Type type, float duration, float intensity = 0) {
        auto& effect = engine.Add<HapticAdvancedEffectReusable>();
        effect.AndroidVibrationType = {type, intensity, 0, duration, HapticPreset::None, HapticPreset::HeavyImpact};
        effect.Play();
        return effect;
    }

    // Declared before the engine so that it is destroyed after it: the subscribed callback writes
    // here.
    std::vector<float> felt;
    TestEngine engine;
};

TEST_F(HapticEffects, PulseTrainsTakeTurnsOnTheRealClock) {
    // With scaled time at a standstill, pulses can come only from the real clock.
    Time::SetScale(0);
    // Played twice, this effect still gives just three pulses of 0.5, and the 0.75 waits until
    // they are done. The nine-second train is stopped before its turn, so no 1 is felt.
    Play(Type::Transient, 0.25f, 0.5f).Play();
    Play(Type::Transient, 0.1f, 0.75f);
    Play(Type::Transient, 9, 1).Stop();
    engine.RunSeconds(2);
    EXPECT_THAT(felt, ElementsAre(0.5f, 0.5f, 0.5f, 0.75f));
}

TEST_F(HapticEffects, BuzzesAddUpAndEndTogether) {
    auto& first = Play(Type::Continuous, 0.3f);
    auto& second = Play(Type::Continuous, 0.3f);
    first.Play();
    engine.RunSeconds(2);
    // The pulses have strength 1 although the effects were given intensity 0: a continuous buzz
    // does not use that value.
    EXPECT_THAT(felt, ElementsAre(1, 1, 1, 1, 1));

    felt.clear();
    first.Stop();
    first.Play();
    engine.RunFrame();
    // Both effects share one buzz, so disabling second also ends what first has just restarted,
    // leaving a single pulse.
    second.SetEnabled(false);
    engine.RunSeconds(1);
    EXPECT_THAT(felt, ElementsAre(1));
}

TEST_F(HapticEffects, OnlyAnImmediateStopSilencesAPreset) {
    auto& effect = Play(Type::Preset, 0);
    effect.Stop();
    // A preset is felt as soon as it is played, before a frame has run, and Stop sends nothing
    // further.
    EXPECT_THAT(felt, ElementsAre(1));
    effect.StopImmediately();
    // The 0 is the pulse that silences it.
    EXPECT_THAT(felt, ElementsAre(1, 0));
}

}  // namespace
}  // namespace Varkel
