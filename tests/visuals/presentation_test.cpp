/*
 * Loads one sample level and drives its lights, texts, effects, animations, clip players and
 * colour blends by sending inputs to named components. Each test looks up a component's data
 * record, takes the live object from it and checks that object after each input. Send hands back
 * the value the input produced and lets its errors through, so results and refusals are checked at
 * the same call. The fixture loads the level afresh for each test, but within a test the steps
 * build on each other.
 */
#include "core/animation/a_animation.h"
#include "core/effects/a_reusable_item.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/ui/text/text_3d.h"
#include "support/test_level.h"
#include "visuals/presentation/animation_component.h"
#include "visuals/presentation/audio_clip_player_component.h"
#include "visuals/presentation/effect_component.h"
#include "visuals/presentation/light_component.h"
#include "visuals/presentation/smooth_color_component.h"
#include "visuals/presentation/text_mesh_component.h"
#include "visuals/presentation/text_mesh_visual.h"

namespace Varkel {
namespace {

struct Presentation : testing::Test {
    TestLevel level{"samples/visuals/presentation"};

    // Returns the live light rather than the record, so a change made by an input shows through
    // the same reference without looking it up again.
    Light& LightOf(std::string_view name) { return *level.Get<LightComponent::Data>(name).Renderer().light; }
};

TEST_F(Presentation, LightsTakeTheirSettingsAndAreNamedAfterTheirColour) {
    Light& lamp = LightOf("lamp");
    EXPECT_EQ(lamp.type, LightType::Spot);
    EXPECT_EQ(lamp.spotAngle, 1) << "a spot angle of 0 is raised to 1 degree";
    EXPECT_EQ(lamp.range, 12);
    EXPECT_EQ(lamp.renderMode, LightRenderMode::ForceVertex);
    EXPECT_EQ(lamp.GetSceneObject().Name(), "Light | Color: FFC526FF");
    EXPECT_THAT(lamp.GetTransform().LocalPosition(), IsNear({0, 4, 0}));
    Light& bulb = LightOf("bulb");
    EXPECT_FALSE(bulb.Enabled());
    EXPECT_EQ(bulb.shadows, LightShadows::Hard);

    level.Send("bulb", LightComponent::kEnable);
    level.Send("bulb", LightComponent::kSetIntensity, 3.f);
    EXPECT_TRUE(bulb.Enabled());
    EXPECT_EQ(bulb.intensity, 3);
    // A colour input takes no number: the wrong value type throws instead of being converted.
    EXPECT_THROW(level.Send("bulb", LightComponent::kSetColor, 1.f), InvalidCastError);

    auto& record = level.Get<LightComponent::Data>("bulb");
    // This copy still points at the bulb's live light, so updating through it changes the object
    // that the checks below read.
    LightComponent::Data::LightRenderer renderer = record.Renderer();
    record.intensity = 5;
    record.UpdateRenderer(renderer);
    EXPECT_EQ(bulb.GetSceneObject().Name(), "Light | Color: FFFFFFFF") << "only a new colour renames";
    // The name is built from the colour as RRGGBBAA, so red gives FF0000FF, while the new
    // intensity above left the name alone.
    record.color = kRed;
    record.UpdateRenderer(renderer);
    EXPECT_EQ(bulb.GetSceneObject().Name(), "Light | Color: FF0000FF");
    // kEnable switched on the live light but left the record's own flag off, so updating from the
    // record turns the bulb off again.
    EXPECT_FALSE(bulb.Enabled()) << "the stored flag is applied again";
}

TEST_F(Presentation, ATextSetsEveryMeshButColoursOnlyThoseThatAskForIt) {
    TextMeshVisual& sign = *level.Get<TextMeshComponent::Data>("sign").Instance();
    EXPECT_EQ(sign.Text(), "Hello");
    EXPECT_THAT(sign.GetTransform().LocalScale(), IsNear({2, 2, 2}));
    EXPECT_THAT(sign.GetTransform().LocalRotation(), IsTurnedLike(Euler(0, 180, 0)));
    EXPECT_EQ(sign.GetColor(), *Color::FromHex("FF4D5A"));
    // The second mesh keeps its own colour although the sign as a whole reports FF4D5A; its text,
    // by contrast, follows the sign's below.
    EXPECT_EQ(sign._texts[1].text->color, *Color::FromHex("23304A66"));

    level.Send("sign", 7, std::string("Bye"));
    EXPECT_EQ(sign._texts[1].text->text, "Bye");
    // Without a value the input clears the text, whereas a value that is not a string is refused.
    level.Send("sign", 0);
    EXPECT_EQ(sign.Text(), "");
    EXPECT_THROW(level.Send("sign", 0, 2.f), InvalidCastError);
}

TEST_F(Presentation, EffectsPlayAtTheirPlaceOrWhereTheyAreSentAndStop) {
    Value spawned = level.Send("spark", EffectComponent::kPlay);
    auto* effect = spawned.TryObject<Transform>();
    ASSERT_NE(effect, nullptr);
    EXPECT_THAT(effect->LocalPosition(), IsNear({1, 1, 0}));
    EXPECT_THAT(effect->LocalScale(), IsNear({2, 2, 2}));
    EXPECT_THAT(effect->LocalRotation(), IsTurnedLike(Euler(0, 0, 90)));
    // Fetched before the stop, so that the same item can be asked afterwards whether it went
    // inactive.
    auto* item = effect->GetComponent<AReusableItem>();
    level.Send("spark", EffectComponent::kStopImmediately);
    EXPECT_FALSE(item->IsActive());

    // The position sent along replaces the component's own place of (1, 1, 0).
    auto* moved = level.Send("spark", EffectComponent::kPlayAt, Vector3(5, 0, 0)).TryObject<Transform>();
    ASSERT_NE(moved, nullptr);
    EXPECT_THAT(moved->LocalPosition(), IsNear({5, 0, 0}));
    EXPECT_TRUE(level.Send("nothing", EffectComponent::kPlay).IsNone()) << "no template, nothing spawned";
    EXPECT_EQ(level.Get<EffectComponent::Data>("nothing").PrefabReference(), nullptr);
}

TEST_F(Presentation, AnimationsPlaySequencesAndSingleAnimationsByInput) {
    AAnimation& lantern = *level.Get<AnimationComponent::Data>("lantern").Instance();
    ASSERT_NE(lantern.GetCurrent(), nullptr);
    EXPECT_EQ(lantern.GetCurrent()->AnimationId(), 0);
    EXPECT_TRUE(lantern.GetCurrent()->Loop());

    EXPECT_FLOAT_EQ(level.Send("lantern", 5).AsFloat(), 0.4f) << "the first animation's play duration";
    EXPECT_EQ(lantern.GetCurrent()->AnimationId(), 2);
    // The number is cut down to a whole id: 2.7 plays animation 2, where rounding would ask for 3.
    EXPECT_FLOAT_EQ(level.Send("lantern", AnimationComponent::id_playAnimation, 2.7f).AsFloat(), 0.4f);
    EXPECT_EQ(lantern.GetCurrent()->AnimationId(), 2);
    EXPECT_FALSE(lantern.GetCurrent()->Loop());

    level.Send("lantern", 6);
    EXPECT_TRUE(lantern.GetCurrent()->Loop()) << "a loop-last sequence of one loops it";
    // Sequence 7 plays the same kind of input without looping, which tells it apart from the
    // looping sequence 6 just before.
    level.Send("lantern", AnimationComponent::id_playSequence, 7.f);
    EXPECT_FALSE(lantern.GetCurrent()->Loop());
    level.Send("lantern", 1);
    // One second is enough for input 1 to play through and come to rest on animation 0, looping as
    // it did at the start.
    level.RunSeconds(1);
    EXPECT_EQ(lantern.GetCurrent()->AnimationId(), 0);
    EXPECT_TRUE(lantern.GetCurrent()->Loop());

    // Compares addresses: the input yields the level's own record, not a copy of it.
    EXPECT_EQ(level.Send("lantern", AnimationComponent::id_this).TryObject<AnimationComponent::Data>(),
              &level.Get<AnimationComponent::Data>("lantern"));
    EXPECT_THROW(level.Send("lantern", 3), InvalidOperationError);
}

TEST_F(Presentation, ClipPlayersPlayByIndexAndRefuseOtherIndexes) {
    AudioSource& bell = *level.Get<AudioClipPlayerComponent::Data>("bell").Instance();
    EXPECT_EQ(bell.GetSceneObject().Name(), "audio");
    EXPECT_TRUE(bell.IsPlaying());
    EXPECT_EQ(bell.clip->Name(), "pop");
    // The index is cut down as well, so 2.9 picks clip 2. A plain input number such as the 0 below
    // is taken as the index itself.
    level.Send("bell", AudioClipPlayerComponent::kPlayIndex, 2.9f);
    EXPECT_EQ(bell.clip->Name(), "boing");
    level.Send("bell", 0);
    EXPECT_EQ(bell.clip->Name(), "chime");
    level.Send("bell", AudioClipPlayerComponent::kStop);
    EXPECT_FALSE(bell.IsPlaying());
    // The choice is random, so the test can ask only whether something plays, which the stop
    // before it makes meaningful.
    level.Send("bell", AudioClipPlayerComponent::kPlayRandom);
    EXPECT_TRUE(bell.IsPlaying());
    // The clips seen above sit at indexes 0 to 2, so 3 is the first index past the end.
    EXPECT_THROW(level.Send("bell", 3), ArgumentOutOfRangeError);
    EXPECT_ANY_THROW(level.Send("bell", AudioClipPlayerComponent::kPlayIndex)) << "no value";
}

TEST_F(Presentation, ColourBlendsSendEveryStepAndEndOnTheTarget) {
    Light& lamp = LightOf("lamp");
    const Color green = *Color::FromHex("39C96B");
    EXPECT_EQ(lamp.color, *Color::FromHex("FFC526")) << "sent only at the next physics step";
    level.RunSteps(1);
    EXPECT_EQ(lamp.color, green);

    level.Send("tint", SmoothColorComponent::kBlend, kBlue);
    // A physics step is 0.02 seconds, so 13 steps make 0.26, and 0.26 / 0.5 = 0.52 of the way. The
    // blue channel then goes from 0.42 to about 0.72.
    level.RunSteps(13);  // 0.26 of the 0.5 seconds
    const Color halfway = LerpUnclamped(green, kBlue, 0.52f);
    EXPECT_NEAR(lamp.color.b, halfway.b, 1e-4f);
    // A jump reaches the lamp at once, without waiting for a physics step.
    level.Send("tint", SmoothColorComponent::kSet, kRed);
    EXPECT_EQ(lamp.color, kRed);
    // Twenty steps are 0.4 seconds, longer than the 0.24 the blend had left, so a blend still
    // running would have turned the lamp blue by now.
    level.RunSteps(20);
    EXPECT_EQ(lamp.color, kRed) << "the jump stopped the blend";

    auto& tint = level.Get<SmoothColorComponent::Data>("tint");
    // With no time to spread the blend over, the next step must land right on the target.
    tint.smoothTime = 0;
    level.Send("tint", SmoothColorComponent::kBlend, kWhite);
    level.RunSteps(1);
    EXPECT_EQ(lamp.color, kWhite);
    EXPECT_THROW(level.Send("tint", SmoothColorComponent::kBlend, 1.f), InvalidCastError);
    // The refused input leaves the current colour as it was.
    EXPECT_EQ(tint.CurrentColor(), kWhite);
}

}  // namespace
}  // namespace Varkel
