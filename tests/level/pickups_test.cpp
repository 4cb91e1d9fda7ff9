/*
 * Plays levels with collectables and a start menu block, and checks the score, the outputs and the
 * moment at which things hide or fire. The score lives in the level's BaseLevelPlayer, so the
 * levels are of type BaseLevel, except for one that shows the errors given without it.
 */
#include "core/animation/a_animation.h"
#include "flow/levels/base_level_player.h"
#include "level/components/gameplay/collectable_behaviour.h"
#include "support/test_level.h"

namespace Varkel {
namespace {

using testing::ElementsAre;

constexpr const char* kEmptyScoredLevel = R"({ "$type": "BaseLevel" })";

float ScoreOf(const TestLevel& level) {
    return BaseLevelPlayer::From(level.Player()).Score();
}

TEST(Collectable, ScoresPlaysItsFarewellAndThenHides) {
    TestLevel level("samples/level/pickups");
    EXPECT_EQ(BaseLevelPlayer::From(level.Player()).TotalScore(), 2);
    ASSERT_TRUE(level.RunUntil([&] { return ScoreOf(level) == 2; }));
    EXPECT_EQ(level.Count("The last coin"), 1);
    // The score counts at the touch, but the object stays active until its farewell has played, so
    // one is still found here.
    EXPECT_THAT(Scene::FindAll<CollectableBehaviour>(), testing::Not(testing::IsEmpty()));
    level.RunSeconds(0.5f);
    EXPECT_THAT(Scene::FindAll<CollectableBehaviour>(), testing::IsEmpty());
}

TEST(Collectable, TouchedByTwoBodiesInOneStepScoresOnce) {
    // The coin's radius of 2 covers the centres of both crates, at -1 and 1, so both touch it in
    // the first step.
    TestLevel level(R"({ "$type": "BaseLevel", "components": { "probe": { "kind": "Probe" },
        "coin": { "template": { "components": { "CircleCollider2D": { "isTrigger": true, "radius": 2 },
                                                "CollectableBehaviour": { "collider": ".", "connections": ["0 -> @probe"] } } } },
        "left": { "template": "samples/level/parts/crate", "position": [-1, 0, 0] },
        "right": { "template": "samples/level/parts/crate", "position": [1, 0, 0] } } })");
    auto& coin = level.Get<CollectableBehaviour>("coin");
    level.RunSteps(1);
    EXPECT_FALSE(coin.GetSceneObject().ActiveSelf());

    coin.GetSceneObject().SetActive(true);  // As an output's target might, with both bodies still there.
    level.RunSteps(2);
    EXPECT_EQ(ScoreOf(level), 1);
    EXPECT_THAT(level.Probe().values, ElementsAre(Value(coin.GetTransform())));
}

TEST(Collectable, IdlesByWeightAndIgnoresOtherLayers) {
    TestLevel level(kEmptyScoredLevel);
    auto& coin = level.Spawn<CollectableBehaviour>("samples/level/parts/coin");
    coin.layerMask = Layers::Mask({"Character"});
    level.Spawn("samples/level/parts/ball");
    int spinning = 0;
    constexpr int kLooks = 200;
    for (int look = 0; look < kLooks; ++look) {
        level.RunSeconds(1);
        spinning += coin.animation->IsPlaying(0, 1);
    }
    // Of 200 looks about 150 should find the animation playing. The margin of 24 leaves room for
    // chance.
    EXPECT_NEAR(spinning, kLooks * 0.75, kLooks * 0.12);
    EXPECT_EQ(ScoreOf(level), 0);
}

TEST(StartMenuBlock, FiresAfterItsDelayWhenThereIsNoMenuAndNeedsAScoredLevel) {
    // The text closes the level's own brace at its end, so each user adds only the opening one.
    const std::string components =
        R"("components": { "probe": { "kind": "Probe" }, "spare": { "kind": "CollectableDefinition" },
        "menu": { "kind": "StartMenuTest", "subscribeDelay": 0.09, "links": ["0 -> probe"] } } })";
    {
        TestLevel level(R"({ "$type": "BaseLevel", )" + components);
        // Steps last 0.02 s: four make 0.08, short of the delay of 0.09, and the fifth passes it.
        level.RunSteps(4);
        EXPECT_THAT(level.Probe().inputs, ElementsAre());
        level.RunSteps(1);
        EXPECT_THAT(level.Probe().inputs, ElementsAre(0));
    }
    TestLevel plain("{" + components);
    EXPECT_EQ(plain.TakeErrors("Exception on component start"), 1);
    EXPECT_EQ(plain.TakeErrors("needs a level that is played by a BaseLevelPlayer"), 2);
}

}  // namespace
}  // namespace Varkel
